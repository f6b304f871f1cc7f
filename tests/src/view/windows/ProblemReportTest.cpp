/*
 * Writes problem reports with awkward device names and checks that the page stays well-formed and
 * keeps its text, and that a failed write gives no file.
 */
#include "view/windows/ProblemReport.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(ProblemReport, IsWellFormedWhateverADeviceIsCalled)
{
    auto facts = gatherSystemFacts();
    // The literal is split because a hex escape takes in every hex digit that follows, and the "c"
    // of "che" would become part of it.
    facts.outputDevice = juce::String::fromUTF8("\"K\xc3\xbc"
                                                "che\" </textarea> & co");
    facts.presentOutputDevices = {facts.outputDevice, "Den"};

    const test::TemporaryFolder folder;
    const auto file = writeProblemReport(facts, folder.folder);
    ASSERT_TRUE(file.has_value());
    // A second report gets a file of its own and does not overwrite the first.
    EXPECT_NE(writeProblemReport(facts, folder.folder), file);
    EXPECT_NE(juce::parseXML(*file), nullptr);

    const auto page = file->loadFileAsString().toStdString();
    const std::string escaped = "&quot;K\xc3\xbc"
                                "che&quot; &lt;/textarea&gt; &amp; co";
    EXPECT_THAT(page, HasSubstr("charset=utf-8"));
    EXPECT_THAT(page, HasSubstr("value=\"" + escaped + "\""));
    EXPECT_THAT(page, HasSubstr("Devices: \r\n\t" + escaped + "\r\n\tDen\r\n\t\r\nSelected Input Device: "));
    EXPECT_THAT(page, HasSubstr("OperatingSystem: Linux "));
}

TEST(ProblemReport, GivesNothingToOpenWhenItCannotBeWritten)
{
    const test::TemporaryFolder folder;
    // The folder is not created on demand, so the result is empty.
    EXPECT_FALSE(writeProblemReport({}, folder / "missing").has_value());
}
