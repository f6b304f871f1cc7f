/*
 * Follows the choice of output device, speaker system, sample rates and address through the setup
 * page into the project and the settings. Most tests use two listed fake devices, while those that
 * need a real topology or a device that can fail use a simulated one on the network. A recurring
 * rule is that whatever would discard measurements asks first, and that a refusal puts back the
 * control, the device and the project. The grouping of channels by their names is checked without
 * a window.
 */
#include "SetupFixture.h"

#include "fixtures/AlsaRoom.h"
#include "fixtures/NetworkedDevice.h"
#include "view/pages/setup/SoundSetupComponent.h"
#include "view/pages/setup/SpeakerLayout.h"

using kavri::ChannelGroups;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class SetupPage : public SetupFixture
{
protected:
    // The second device has a room as the third part of its name. The page shows it as "Other
    // 'Den'", and the settings store it as "Maker:Other".
    SetupPage() { listed.devices[1].name = "Maker|Other|Den"; }

    ListedDevices<NamedDevice> listed;
};

// Builds a layout in the order of the names, so the first name is channel 1 in the expected
// groups.
SpeakerLayout layoutOf(std::initializer_list<const char*> names)
{
    SpeakerLayout layout;
    for (const auto* name : names)
        layout.push_back(parseOutputChannelName(name, true, 0, 0));
    return layout;
}

} // namespace

TEST_F(SetupFixture, ASixOutputDeviceDefinesTheSystemAndItsGroups)
{
    // Only an endpoint gives its system a name of its own.
    using virtual_device::Protocol;
    for (const auto& [protocol, system] : {std::pair(Protocol::tcp, "5.1"), std::pair(Protocol::rpc, "Virtual room")})
    {
        const test::NetworkedDevice device({.protocol = protocol, .outputs = 6, .announced = false});
        // Both rounds share one document. With no channels it takes its layout from the device
        // again, and does not keep that of the first round.
        document->channels = 0;
        open();
        test::saveScreenshot(*window, "setup");

        EXPECT_THAT(box("speakerSystem").getText().toStdString(), HasSubstr(system));
        // Groups count from 0 and channels from 1: front pair, two single channels, rear pair. The
        // call below counts channels from 0, so its index 3 is channel 4.
        EXPECT_EQ(document->systemGroups, (ChannelGroups{{0, {1, 2}}, {1, {3}}, {2, {4}}, {3, {5, 6}}}));
        EXPECT_TRUE(document->getChannelInfo(3).isSubwoofer);
        EXPECT_THAT(document->filterSampleRates, ElementsAre(44100, 48000, 96000));
        EXPECT_FALSE(document->modified);
        EXPECT_TRUE(window->isOpen(PageKind::inputs));
        // The device is destroyed at the end of each round, so the window that uses it has to
        // close first.
        window.reset();
    }
}

TEST_F(SetupPage, CancellingAnyQuestionLeavesTheProjectAndTheDevice)
{
    open();
    addMeasurement();
    // A copy, so that a change to the document's own map would be noticed.
    const auto channels = document->chinfomap;
    // Gives the prepared answers, chooses the second device and expects the last question to
    // match. The list, the open device and the project must then be as they were, which also lets
    // the next try start from the same place.
    const auto tryOther = [&](std::deque<bool> answers, const char* lastQuestion)
    {
        user.answers = std::move(answers);
        test::choose(box("outputDevice"), "Other 'Den'");
        EXPECT_THAT(user.shown.back().text.toStdString(), HasSubstr(lastQuestion));
        EXPECT_EQ(box("outputDevice").getText(), "Amp");
        EXPECT_EQ(AudioManager::getInstance()->getCurrentDeviceIndex(), 0);
        EXPECT_TRUE(document->measurements.size() == 1 && document->chinfomap == channels && !document->modified);
    };

    listed.devices[1].outputs.pop_back();
    tryOther({false}, "change the system configuration");

    // Differs from the 48000 Hz at which the project was measured. This and the missing output
    // stay in place for the tries that follow.
    listed.devices[1].rate = 44100;
    document->playback = "Maker:Gone";
    tryOther({false}, "change the output device");
    // Agreeing to the first question leads to a second one, and refusing that must still undo
    // everything.
    tryOther({true, false}, "Channels mismatch");

    // Only with both questions accepted are the measurements dropped and the choice remembered.
    user.answers = {true, true};
    test::choose(box("outputDevice"), "Other 'Den'");
    EXPECT_TRUE(document->measurements.empty());
    EXPECT_EQ(document->channels, 2u);
    EXPECT_EQ(settings::lastSelectedOutput.get(), "Maker:Other");
}

TEST_F(SetupPage, ARescanKeepsTheDeviceAndTheMeasurements)
{
    open();
    // The second device is chosen because a fallback to the first entry after the rescan would
    // then show. Doing it before the measurement exists avoids the questions.
    test::choose(box("outputDevice"), "Other 'Den'");
    addMeasurement();

    press("Rescan");
    EXPECT_EQ(box("outputDevice").getText(), "Other 'Den'");
    EXPECT_EQ(document->measurements.size(), 1u);
    EXPECT_EQ(document->getChannelInfo(0).name, "Mine");
    // An empty transcript means that the rescan asked nothing.
    EXPECT_EQ(user.transcript(), "");
}

TEST_F(SetupPage, AForcedRescanClosesPlaybackAndCaptureAndKeepsTheDevice)
{
    open();
    test::choose(box("outputDevice"), "Other 'Den'");
    auto& capture = *CaptureManager::getInstance();
    // Opens the capture, so that there is something for the forced rescan to close.
    capture.setDeviceIndex(CaptureManager::playbackDevice);
    auto& page = test::widget<SoundSetupComponent>(*window);

    // A user's rescan would open the microphone again.
    page.postMessage(new RescanForcedMessage());
    // The request is only queued when posted. It has to be delivered before there are any jobs to
    // wait for.
    test::deliverMessages();
    test::waitForJobs();
    EXPECT_EQ(capture.getDeviceIndex(), CaptureManager::noDevice);
    EXPECT_TRUE(page.isEnabled());
    EXPECT_EQ(box("outputDevice").getText(), "Other 'Den'");
    // Playback was closed during the rescan and must be open again afterwards, on the same device.
    EXPECT_FALSE(AudioManager::getInstance()->getActiveChannels().empty());
}

TEST_F(SetupPage, PresetsAskBeforeTheyDiscardAnything)
{
    // With this feature off, the user picks the speaker system and the device does not dictate it.
    // The project therefore stays at two channels although the device has six outputs.
    const test::ScopedFeatures chosen{features::deviceDefinesSpeakers.is(false)};
    listed.devices[0].outputs.assign(6, "");
    open();
    EXPECT_EQ(document->channels, 2u);
    EXPECT_FALSE(box("speakerSystem").isItemEnabled(8));

    addMeasurement();
    // No answer is prepared here, and the choice falls back to stereo with the project unchanged.
    // The same choice with a yes goes through below.
    test::choose(box("speakerSystem"), "5.1 Speaker System");
    EXPECT_EQ(box("speakerSystem").getText(), "Stereo Speaker System");
    EXPECT_TRUE(document->getChannelInfo(0).name == "Mine" && !document->modified);

    user.answers = {true};
    test::choose(box("speakerSystem"), "5.1 Speaker System");
    EXPECT_TRUE(document->channels == 6 && document->getChannelInfo(3).isSubwoofer && document->measurements.empty());
    EXPECT_FALSE(box("outputDevice").isItemEnabled(2)) << "it has too few outputs";

    test::choose(box("speakerSystem"), "Custom System");
    test::choose(box("channelCount"), "5");
    EXPECT_TRUE(document->channels == 5 && document->customSystem);
}

TEST_F(SetupPage, TheSampleRateRowAndTheManualAddressReachTheirSettings)
{
    const test::ScopedFeatures other{features::sampleRateSelection.is(true), features::deviceDefinesSpeakers.is(false)};
    auto& deviceSettings = AudioManager::getInstance()->getDeviceSettings();
    // Set before the window opens, because the page reads it while it is being built.
    device_settings::enableIpOverride.set(true, deviceSettings);
    open();

    // Each press toggles one rate. From 44100 and 48000, the first two presses leave 48000 and
    // 96000, and the next one leaves only 96000, which the last press cannot turn off.
    press("44100");
    press("96000");
    EXPECT_THAT(document->filterSampleRates, ElementsAre(48000, 96000));
    press("48000");
    press("96000");
    EXPECT_THAT(document->filterSampleRates, ElementsAre(96000)) << "the last one stays on";

    press("Enable manual IP address");
    test::widget<juce::Label>(*window, "127").setText("256", juce::sendNotificationSync);
    test::widget<juce::Label>(*window, "1").setText("17", juce::sendNotificationSync);
    test::saveScreenshot(*window, "setup_other_edition");
    press("Rescan");
    EXPECT_EQ(device_settings::deviceAddress.get(deviceSettings), "TCP:0.0.0.17:5000");
    // The device settings are shared, so the address must not stay behind for later tests.
    deviceSettings.clear();
}

TEST_F(SetupPage, TheSingleDevicePageRefusesSeveralDevices)
{
    const test::ScopedFeatures single{features::singleDeviceSetup.is(true)};
    open();
    EXPECT_TRUE(shows("2 devices connected, only one unit at a time is supported"));
    EXPECT_FALSE(window->isOpen(PageKind::levels));
}

// Uses the plain fixture, without listed fake devices, because a second device would make the page
// refuse to go on.
TEST_F(SetupFixture, TheSingleDevicePageUnlocksTheLevelsOnlyForADeviceThatStarts)
{
    const test::ScopedFeatures single{features::singleDeviceSetup.is(true)};
    const test::AlsaRoom microphone(test::makeRoom(2, 1).front());
    test::NetworkedDevice device({.protocol = virtual_device::Protocol::tcp, .outputs = 6, .announced = false});
    open();
    test::saveScreenshot(*window, "setup_single_device");
    EXPECT_TRUE(shows("5.1") && shows(test::AlsaRoom::microphoneName)) << user.transcript();
    // This page groups pairs only: channels 3 and 4 are left out, unlike on the standard page.
    EXPECT_EQ(document->systemGroups, (ChannelGroups{{0, {1, 2}}, {1, {5, 6}}}));
    EXPECT_TRUE(window->isOpen(PageKind::levels));

    // The device now refuses to start capturing. The rescan tries it again, and the step that was
    // open has to be locked.
    device.faults.inject(virtual_device::Step::startCapture, virtual_device::Fault::refuse);
    press("Rescan devices...");
    EXPECT_TRUE(shows("Failed to enable device!"));
    EXPECT_FALSE(window->isOpen(PageKind::levels));
    // The device and the microphone are local to this test and would be gone before TearDown
    // closes the window.
    window.reset();
}

TEST(SpeakerLayout, PairsChannelsByName)
{
    const auto layout = layoutOf({"Front Left", "L", "Channel 1", "Front Right", "R"});
    // "Front Left" pairs with "Front Right" and "L" with "R", although other channels lie between
    // them. "Channel 1" has no partner and forms a group of its own.
    EXPECT_EQ(groupAllChannels(layout), (ChannelGroups{{0, {1, 4}}, {1, {2, 5}}, {2, {3}}}));
    EXPECT_EQ(groupPairedChannels(layout), (ChannelGroups{{0, {1, 4}}}));
    // Given ids override the pairing by name and set the order: id 2 comes before id 7, so channel
    // 2 forms the first group.
    EXPECT_EQ(groupAllChannels(layoutOf({R"({"name": "L", "group_id": 7})", R"({"name": "R", "group_id": 2})"})),
              (ChannelGroups{{0, {2}}, {1, {1}}}));
}
