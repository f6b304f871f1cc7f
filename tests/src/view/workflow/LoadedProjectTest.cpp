/*
 * Loads projects through the fixture's window and checks what the user is told, which device is
 * used and which steps open. A table pairs each expected remark with a function that alters a
 * fresh fixture before its load, so a new remark needs a new row and not a new test. The later
 * tests edit the fixture's project between loads. Those edits take part because load() first
 * writes that project to its file.
 */
#include "ProjectFixture.h"

#include <gmock/gmock.h>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace
{
/** Lists a sound card's input "Test Microphone", and makes it the chosen one. */
void chooseMicrophone(ProjectFixture& room)
{
    const auto configuration = room.folder / "asound.conf";
    configuration.replaceWithText("pcm.mic { type null hint.description \"Test Microphone\" }\n", false, false, "\n");
    // The variable must point at the new file before the rescan, and the rescan must come before
    // the lookup by name, or the microphone would not be in the list yet.
    setenv("ALSA_CONFIG_PATH", configuration.getFullPathName().toRawUTF8(), 1);

    auto& capture = *CaptureManager::getInstance();
    capture.rescanDevices();
    capture.setDeviceIndex(capture.findCaptureDevice("Test Microphone"));
}

void addMeasurement(kavri::KavriDocument& project)
{
    project.measurements[0] = new kavri::MultiChannelMeasurement;
}

struct Case
{
    // Looked for as a substring of the last prompt's text, so a row may quote just part of a
    // message.
    const char* remark;
    // What load() must return: some remarks are mere notices and the project still becomes the
    // current one.
    bool installed;
    std::function<void(ProjectFixture&)> arrange;
    // Value given to deviceDefinesSpeakers. It decides the outcome for an absent playback device:
    // with true the load is refused, with false 'Amp' takes its place.
    bool layoutMustMatch = true;
};

void useAbsentDevice(ProjectFixture& room)
{
    room.project->playback = "Maker:Other";
    AudioManager::getInstance()->selectDevice(1);
}

const Case cases[] = {
    {"- No playback device defined in project", false, [](auto& room) { room.project->playback.clear(); }},
    {"- Playback device 'Other' currently not available", false, useAbsentDevice},
    {"- Project will use playback device 'Amp'", true, useAbsentDevice, false},
    {"- No recording device defined in project", false, [](auto& room) { room.project->record.clear(); }},
    {"- Recording device 'Gone' currently not available", true, [](auto& room) { room.project->record = "Gone"; }},
    {"- Project will use recording device 'Test Microphone'", true,
     [](auto& room)
     {
         room.project->record = "Gone";
         chooseMicrophone(room);
     }},
    {"no device supports loaded project configuration '3.0'. Either load a matching project, or reconfigure 'Amp'",
     false, [](auto& room) { room.project->chinfomap[2].isSubwoofer = false; }},
    {"- Device configuration matches, but project LFE channel does not match the device.", false,
     [](auto& room) {
         // There are still three outputs, but "LFE#SUB" is now the first of them, while the
         // project keeps its LFE under key 2, after Left and Right.
         room.devices[0].outputs = {"LFE#SUB", "Left", "Right"};
     }},
    {"- Playback device 'Amp' channel mismatch", true,
     [](auto& room)
     {
         // The device shows three outputs until it is started and two afterwards, so the mismatch
         // can only be noticed while it is being opened.
         room.devices[0].onStart = [&room]
         {
             room.devices[0].outputs.resize(2);
             return tonvale_io::Result_kOk;
         };
     }},
    {"- Playback device 'Amp' cannot be opened", true,
     [](auto& room) { room.devices[0].onStart = [] { return tonvale_io::Result_kFailed; }; }},
    {"- Recording device 'Maker:Amp' cannot be opened", true,
     [](auto& room)
     {
         addMeasurement(*room.project);
         // Playback now asks for 96000 while srCapture stays at 48000, the one rate that the fake
         // device lists.
         room.project->srPlay = 96000;
     }}};
} // namespace

TEST(LoadedProject, EachRemarkAppearsInItsCase)
{
    for (const auto& [remark, installed, arrange, layoutMustMatch] : cases)
    {
        SCOPED_TRACE(remark);
        // Declared before the fixture, so that the feature keeps its value until the fixture has
        // been destroyed.
        const ScopedFeatures edition{features::deviceDefinesSpeakers.is(layoutMustMatch)};
        ProjectFixture room;
        arrange(room);

        EXPECT_EQ(room.load(), installed);
        EXPECT_THAT(room.prompts.shown.back().text.toStdString(),
                    testing::AllOf(testing::StartsWith("Load messages:\n"), testing::HasSubstr(remark)));
        EXPECT_TRUE(room.window.button("Load project").isEnabled());
        // A refused load must leave no trace: nothing sent to the device, no change to the current
        // project, and no file remembered for the next start.
        if (!installed)
        {
            EXPECT_THAT(room.devices[0].attenuations, IsEmpty());
            EXPECT_FALSE(room.original->modified);
            EXPECT_EQ(settings::lastOpenedProject.get(), "");
        }
    }
}

TEST(LoadedProject, TheFirstDeviceThatFitsGetsTheAttenuationsOfItsOutputs)
{
    ProjectFixture room;
    // With two outputs left, device 0 no longer fits the 2.1 project, which leaves device 1.
    room.devices[0].outputs.pop_back();

    ASSERT_TRUE(room.load());
    // The single prompt is the choice of the file, so the load had nothing to remark.
    EXPECT_EQ(room.prompts.shown.size(), 1u) << room.prompts.transcript();
    EXPECT_EQ(AudioManager::getInstance()->getCurrentDeviceIndex(), 1);
    EXPECT_EQ(CaptureManager::getInstance()->getDeviceIndex(), CaptureManager::playbackDevice);
    // The fixture maps Left to 1 with 2.5, Right to 7 with 4.0 and LFE to 2 with 6.0. A device
    // with three outputs has no 7, so the 4.0 is not sent.
    EXPECT_THAT(room.devices[1].attenuations, ElementsAre(Pair(1u, 2.5f), Pair(2u, 6.0f)));

    const ScopedFeatures keeping{features::keepDeviceAttenuation.is(true)};
    room.devices[1].attenuations.clear();
    // The result says nothing here: isInstalled() is already true from the first load.
    room.load();
    EXPECT_THAT(room.devices[1].attenuations, IsEmpty());
}

TEST(LoadedProject, OpensTheStepsThatItHasDataFor)
{
    ProjectFixture room;
    workflow().setStepHidden(PageKind::filterExport, false);
    workflow().unlockUpTo(PageKind::filterExport);
    // Starts from the last step, so that the load has to lead back to the measurements and lock
    // what lies behind them.
    room.window.goTo(PageKind::filterExport);

    ASSERT_TRUE(room.load());
    EXPECT_EQ(workflow().getCurrentPage(), workflow().findPage(PageKind::measurements));
    EXPECT_FALSE(room.window.isOpen(PageKind::filterDesign));

    addMeasurement(*room.project);
    room.load();
    EXPECT_TRUE(room.window.isOpen(PageKind::filterDesign));
    EXPECT_FALSE(room.window.isOpen(PageKind::filterExport));

    auto filter = kavritoolbox::fiirCreate();
    kavritoolbox::fiirSetFir(filter.get(), std::array{1.0f});
    room.project->filterSampleRates = {48000};
    room.project->getChannelFilters(1)->getFilters(48000).minPhaseFIIR = filter;
    room.load();
    EXPECT_TRUE(room.window.isOpen(PageKind::filterExport));
    EXPECT_EQ(workflow().getCurrentPage(), workflow().findPage(PageKind::measurements));
}
