/*
 * Starts a sound server of its own, sets a volume through one control and reads it back through
 * another.
 */
#include "audio/VolumeControl.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using kavri::audio::VolumeControl;

TEST(VolumeControl, MovesTheSystemsFader)
{
    const test::TemporaryFolder folder;
    (folder / "asound.conf").replaceWithText("ctl.default { type pulse }");
    // ALSA looks this variable up when it loads its configuration, so it must be set before a
    // control is opened.
    setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").getFullPathName().toRawUTF8(), 1);

    juce::ChildProcess server;
    ASSERT_TRUE(server.start(juce::StringArray{"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "-L",
                                               "module-native-protocol-unix", "-L", "module-null-sink"},
                             0));

    std::unique_ptr<VolumeControl> fader;
    const auto open = [] { return VolumeControl::open("Speakers", VolumeControl::Direction::playback); };
    // The server takes a while to accept connections, so opening is retried until it succeeds.
    ASSERT_TRUE(test::runUntil([&] { return (fader = open()) != nullptr; }));

    EXPECT_TRUE(fader->set(false, 0.25f));
    EXPECT_NEAR(open()->getVolume(), 0.25f, 0.001f);
    // The control is closed while its server still runs.
    fader.reset();
    server.kill();
}
