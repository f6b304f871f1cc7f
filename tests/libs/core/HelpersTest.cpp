/*
 * Checks the small core helpers at the edges of their input: rounding, text and file names, the
 * data dump, splines and the library search path. The tests do not depend on each other; the dump
 * goes to the application's own folder, the library search to a temporary tree.
 */
#include "core/ApplicationFolders.h"
#include "core/DataDump.h"
#include "core/LibrarySearchPath.h"
#include "core/NiceNumber.h"
#include "core/Spline.h"
#include "core/Text.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

TEST(NiceNumber, RoundsToALeadingDigit)
{
    // From 1 to 10 the fraction is dropped, so 9.9 gives 9. The other positive steps go up to the
    // next leading digit: 101 gives 200, and 0.123 gives 0.2. Zero, negative and infinite steps
    // give 0.
    const std::pair<float, float> cases[] = {{0, 0},        {2.5f, 2},      {9.9f, 9},  {10, 10},
                                             {11, 20},      {95, 100},      {100, 100}, {101, 200},
                                             {0.25f, 0.3f}, {0.123f, 0.2f}, {-1, 0},    {INFINITY, 0}};
    for (const auto& [step, nice] : cases)
        EXPECT_FLOAT_EQ(niceNumber(step), nice) << step;
}

TEST(Text, WritesNumbersBytesAndPlaceholders)
{
    // Nine significant digits bring a float back exactly, hence 0.100000001 for 0.1f.
    EXPECT_EQ(floatArrayToText(std::array{1.0f, 0.1f, -1e-10f}), "[1 0.100000001 -1.00000001e-10]");
    EXPECT_EQ(floatArrayToText({}), "");
    // The length of 4 cuts off the "s", and the Latin-1 byte E9 becomes two bytes in UTF-8.
    EXPECT_EQ(toJuceString("caf\xE9s", 4).toStdString(), "caf\xC3\xA9");
    // An inserted "{1}" is not filled again, and an argument without a placeholder is dropped.
    EXPECT_EQ(StringFormatter("{1}, {1}: {2}").arg("{1}").arg(2u).arg("spare").toString(), "{1}, {1}: 2");
    EXPECT_EQ(resultToString(7), "tonvale_io::Result_kChannelOverlap");
    EXPECT_EQ(resultToString(14) + resultToString(-1), "");
}

TEST(Text, ALegalFileNameStaysInItsFolder)
{
    const juce::File folder("/data/projects");
    // The empty name matters too: unchanged, it would give the folder itself, whose parent is
    // /data.
    for (const auto* name : {"../../etc/passwd", "..", "~root", "/abs", "", "a\nb", ". ./x"})
        EXPECT_EQ(folder.getChildFile(toLegalFileName(name)).getParentDirectory(), folder) << name;
    EXPECT_EQ(toLegalFileName("Living room 2"), "Living room 2");
}

TEST(DataDump, ReplacesTheEarlierDump)
{
    // The longer dump comes first, so anything left of it would show behind the two later values.
    dumpFloatArray("trial.wav", std::array{9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f});
    dumpFloatArray("trial", std::array{0.5f, 1e-7f});
    EXPECT_EQ(getApplicationFolder(FolderType::Wav).getChildFile("trial.txt").loadFileAsString(), "0.5\r\n1e-07\r\n");
}

TEST(Spline, GivesZeroForPointsThatMakeNoCurve)
{
    using Points = std::vector<juce::Point<float>>;
    Spline spline;
    // A curve that overshoots would rise above 1 between the two equal points.
    spline.setPoints(Points{{1, 0}, {2, 1}, {3, 1}});
    EXPECT_EQ(spline.interpolate(2.5f), 1.0f);

    // Two points at the same x make no curve, and the valid one from before must not survive.
    spline.setPoints(Points{{1, 0}, {1, 1}});
    EXPECT_FALSE(spline.isValid());
    EXPECT_EQ(spline.interpolate(1), 0.0f);
}

TEST(LibrarySearchPath, NamesEachFolderWithALibraryOnce)
{
    const test::TemporaryFolder plugins;
    // Folder b has two libraries but counts once; d has none, and the version suffix keeps e out.
    for (const auto* name : {"b/libone.so", "b/libtwo.so", "a/c/libthree.so", "d/notes.txt", "e/libold.so.1"})
        (plugins / name).create();

    juce::StringArray folders;
    folders.addTokens(findPluginLibraryFolders(plugins.folder), ":", "");
    folders.sort(false);
    EXPECT_EQ(folders, juce::StringArray((plugins / "a/c").getFullPathName(), (plugins / "b").getFullPathName()));
    EXPECT_EQ(findPluginLibraryFolders(plugins / "d"), "");
}

TEST(LibrarySearchPath, GrowsOnlyWhenTheFoldersAreMissing)
{
    EXPECT_EQ(extendLibrarySearchPath("", "/p/a:/p/b"), "/p/a:/p/b");
    EXPECT_EQ(extendLibrarySearchPath("/usr/lib", "/p/a"), "/usr/lib:/p/a");
    // No value means that the path can stay as it is.
    EXPECT_EQ(extendLibrarySearchPath("/usr/lib:/p/a:/p/b", "/p/a:/p/b"), std::nullopt);
    EXPECT_EQ(extendLibrarySearchPath("/usr/lib", ""), std::nullopt);
}
