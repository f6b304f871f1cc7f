/*
 * Tests how the inputs page finds the calibration of the chosen microphone: from a file picked by
 * hand, from one remembered for the device, from one whose header names the microphone, or from a
 * filter the device itself reports. Whichever source wins, its points end up in the project
 * document, where the tests read them. The matching of microphone names is tested on its own at
 * the end.
 */
#include "SetupFixture.h"

#include "core/ApplicationFolders.h"
#include "fixtures/AlsaRoom.h"
#include "model/hub/DataProxy.h"
#include "view/pages/inputs/KnownMicrophones.h"
#include "view/pages/inputs/MicrophoneCalibration.h"

using testing::HasSubstr;

namespace
{

// Writes one point per octave with a gain of 1.5. Doubling from 20 to 20480 takes ten steps, which
// gives the 11 points that the tests count.
juce::File writeCalibration(const juce::File& file, const juce::String& header)
{
    auto text = header;
    for (int hz = 20; hz <= 20480; hz *= 2)
        text << "\n" << hz << " 1.5";
    file.replaceWithText(text);
    return file;
}

// Adds a sound card with a microphone to the listed devices, so that a test can switch between two
// kinds of input.
class InputsPanel : public SetupFixture
{
protected:
    void openInputs()
    {
        open();
        press("Proceed");
    }

    juce::String shownFile() { return test::widget<juce::Label>(*window, "calibrationFile").getText(); }

    const test::TemporaryFolder folder;
    const test::AlsaRoom soundCard{test::makeRoom(2, 1).front()};
    ListedDevices<NamedDevice> listed;
};

} // namespace

TEST_F(InputsPanel, AFileIsLoadedByHandRememberedAndCleared)
{
    openInputs();
    EXPECT_EQ(box("inputDevice").getText(), "Amp");
    EXPECT_TRUE(window->isOpen(PageKind::levels));

    // Files and answers are laid out before the press, because the prompts take them from there
    // while the click is handled.
    user.files = {writeCalibration(folder / "mine.txt", "")};
    user.answers = {true};
    press("Load file");
    test::saveScreenshot(*window, "inputs");
    EXPECT_EQ(document->miccalpoints.size(), 11u);

    // The points belong to one microphone, so choosing another one without a file of its own
    // empties them.
    test::choose(box("inputDevice"), test::AlsaRoom::microphoneName);
    EXPECT_TRUE(document->miccalpoints.empty());
    EXPECT_EQ(box("inputChannel").getNumItems(), 32) << "ALSA offers 256";
    test::choose(box("inputChannel"), "3");
    EXPECT_EQ(document->recChannel, 4u);

    // Going back brings the file again without a prompt, as it was remembered for this device.
    test::choose(box("inputDevice"), "Amp");
    EXPECT_EQ(shownFile(), "mine.txt");

    // The second press finds nothing left to clear and must do no harm.
    press("Clear");
    press("Clear");
    EXPECT_TRUE(document->miccalpoints.empty() && document->modified);
    // Clearing also forgets the remembered file. Otherwise it would return the next time the
    // device is chosen.
    EXPECT_EQ(findCalibrationMapping("Maker:Amp"), juce::File());

    (folder / "bad.txt").replaceWithText("nothing");
    user.files = {folder / "bad.txt"};
    press("Load file");
    EXPECT_THAT(user.transcript(), HasSubstr("File read error"));
}

TEST_F(InputsPanel, AFileThatNamesTheMicrophoneLoadsByItself)
{
    // The "#!" line carries the microphone's name. The file lies in the application's own folder,
    // so it is deleted at the end to keep it from matching in later tests.
    const auto file = writeCalibration(getApplicationFolder(FolderType::MicCalFiles).getChildFile("known.txt"),
                                       "# Calibration\n#!Test USB Microphone.2");
    openInputs();
    test::choose(box("inputDevice"), test::AlsaRoom::microphoneName);
    EXPECT_EQ(document->miccalfile, file);
    EXPECT_FALSE(shows("microphoneWarning"));
    file.deleteFile();
}

TEST_F(InputsPanel, ADevicesOwnFilterBecomesTheCalibration)
{
    // Only the first tap is not zero, so the filter has the same gain at every frequency: a factor
    // of 2, or 20 * log10(2) = 6.02 dB. This is why any index can be checked below.
    listed.devices[0].name = R"({"model_name": "Amp", "mic_filter": {"fs": 48000, "fir_taps": [2, 0, 0, 0, 0, 0]}})";
    openInputs();
    EXPECT_EQ(shownFile(), "-");
    ASSERT_GT(document->miccalpoints.size(), 600u);
    EXPECT_NEAR(document->miccalpoints[300].gain, 6.02, 0.01);

    // A rate that is not a number and an excessive count of taps both give no points.
    EXPECT_TRUE(calibrationFromFilter({NAN, std::vector<float>(8, 1)}).empty());
    EXPECT_TRUE(calibrationFromFilter({48000, std::vector<float>(200'000, 1)}).empty());
}

TEST_F(InputsPanel, TheProjectsPointsSurviveAMissingFileAndARescan)
{
    openInputs();
    // The file does not exist, so the points can only come from the project. Neither the refresh
    // nor the rescan may try to replace them by reading it.
    storeCalibration(*document, {{20, 1}, {20000, 2}}, juce::File("/elsewhere/mic.txt"));
    DataProxy::getInstance()->dataRefreshed();

    press("Back");
    press("Rescan");
    press("Proceed");
    EXPECT_EQ(document->miccalpoints.size(), 2u);
    EXPECT_EQ(shownFile(), "mic.txt");
}

TEST(KnownMicrophones, NamesAreComparedByTheirBytePairs)
{
    EXPECT_EQ(normaliseMicName(" USB-Mic, No. 1 "), "usbmic no 1");
    // Twice the shared pairs divided by all pairs: "night" and "nacht" have four each and share
    // "ht", so 2 * 1 / 8 = 0.25.
    EXPECT_DOUBLE_EQ(nameSimilarity("night", "nacht"), 0.25);
    // A repeated pair counts in the total but is shared only once: 2 * 1 / (3 + 2) = 0.4.
    EXPECT_DOUBLE_EQ(nameSimilarity("aaaa", "aaa"), 0.4);
    // Two empty names have no pairs at all, and the result is 0 instead of a division by zero.
    EXPECT_EQ(nameSimilarity("", ""), 0);
}
