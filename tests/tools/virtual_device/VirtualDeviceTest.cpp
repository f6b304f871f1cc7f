/*
 * Tests the simulated device at two levels: a Processor driven directly and judged by what its
 * microphone hears or its response file holds, and a whole VirtualDevice found by a search or
 * built from options. The signal tests go through record, and run at a speed of 200 to keep
 * playback short.
 */
#include "virtual_device/VirtualDevice.h"

#include "discovery/upnp_kavriio.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"
#include "toolbox/RecordingCheck.h"
#include "virtual_device/CommandLine.h"
#include "virtual_device/WavFile.h"

#include <gmock/gmock.h>

namespace
{

using namespace virtual_device;

/** From just before the signal until it has died away. */
Samples record(Processor& processor, Signal signal, std::vector<unsigned> outputs)
{
    // Listening has to begin before play, or the start of the signal could be missed.
    const auto microphone = processor.listen();
    processor.play(signal, std::move(outputs));

    Samples recording;
    for (bool playing = true; playing;)
    {
        // Progress is read before the blocks are drained, so the pass that first sees the end
        // still collects what is queued, without waiting. Read afterwards, it could end the loop
        // with blocks left over.
        playing = processor.getProgress() < 1;
        while (const auto block = microphone->next(std::chrono::milliseconds(playing ? 1 : 0)))
            recording.insert(recording.end(), block->begin(), block->end());
    }
    return recording;
}

float peakOf(const Samples& samples)
{
    // The projection compares magnitudes, but max returns the sample itself: {0.2, -0.5} gives
    // -0.5, hence the outer abs. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

Samples withInitialInputGain(Samples samples)
{
    // Ten times is 20 dB, clipped at full scale: 0.05 becomes 0.5, and 0.2 becomes 1.
    for (float& sample : samples)
        sample = std::clamp(10 * sample, -1.0f, 1.0f);
    return samples;
}

TEST(Processor, TheDefaultLevelsSuitTheProgramAndOthersDoNot)
{
    Processor processor({.speed = 200});
    const auto check = [&](Signal signal) {
        return kavritoolbox::checkRec(withInitialInputGain(record(processor, signal, {0, 1})));
    };

    EXPECT_EQ(check(Signal::noise), ERR_CODE::OK);
    // Each sweep should move the processor to the next position, and the last one back to 0. The
    // noise before them should leave it at 0.
    for (unsigned position = 0; position < processor.room.positions(); ++position)
    {
        EXPECT_EQ(processor.getPosition(), position);
        EXPECT_EQ(check(Signal::sweep), ERR_CODE::OK) << position;
    }
    EXPECT_EQ(processor.getPosition(), 0u);

    processor.setVolumeDb(0);
    EXPECT_EQ(peakOf(record(processor, Signal::sweep, {0, 1})), 1);
    processor.setVolumeDb(-60);
    EXPECT_NE(check(Signal::sweep), ERR_CODE::OK);
}

TEST(Processor, ASignalPassesTheAttenuationTheActiveFiltersAndTheRoomOfItsFolder)
{
    const test::TemporaryFolder room;
    // Output 0 arrives unchanged, and output 1 a sample later at half the level, hence the ratio
    // of 0.5 below.
    writeWav(room / "position_0.wav", {{1}, {0, 0.5f}});
    Processor processor({.room = room.folder, .speed = 200, .noiseDb = -200, .latencyMs = 10, .sweepSeconds = 0.2});
    const auto peakAt = [&](unsigned output) { return peakOf(record(processor, Signal::sweep, {output})); };

    const float plain = peakAt(0);
    EXPECT_NEAR(peakAt(1) / plain, 0.5, 1e-3);
    // 20 dB less is a tenth of the amplitude.
    processor.setAttenuationDb(0, 20);
    EXPECT_NEAR(peakAt(0) / plain, 0.1, 1e-3);

    // Storing a filter in slot 2 must change nothing until that slot is active. Then the room's
    // 0.5 times the filter's 0.5 gives 0.25, until filtering is switched off.
    processor.setSlot(2, {"Half", "", {{1, {.responses = {{48000, {0.5f}}}}}}});
    EXPECT_NEAR(peakAt(1) / plain, 0.5, 1e-3);
    processor.setActiveSlot(2);
    EXPECT_NEAR(peakAt(1) / plain, 0.25, 1e-3);
    processor.setFiltering(false);
    EXPECT_NEAR(peakAt(1) / plain, 0.5, 1e-3);

    // This position has one channel where position_0 has two, and such a folder must be refused.
    writeWav(room / "position_1.wav", {{1}});
    EXPECT_THROW(Room::load(room.folder), std::runtime_error);
    EXPECT_THROW(Room::load(room / "absent"), std::runtime_error);
}

TEST(Processor, TheResponseFileFollowsTheActiveSlot)
{
    const test::TemporaryFolder folder;
    const auto file = folder / "response.wav";
    Processor processor({.responseFile = file});

    // 20 dB is a gain of 10, and 1000/48000 ms is one sample at 48 kHz, so the tap of 0.5 becomes
    // a 5 in second place. The channel without a filter stays a unit impulse, padded to the same
    // length.
    processor.setSlot(0,
                      {"Set", "", {{1, {.gainDb = 20, .delayMs = 1000.0f / 48000, .responses = {{48000, {0.5f}}}}}}});
    EXPECT_THAT(readWav(file), testing::ElementsAre(Samples{1, 0}, Samples{0, 5}));
    processor.setActiveSlot(1);
    EXPECT_THAT(readWav(file), testing::ElementsAre(Samples{1}, Samples{1}));
}

TEST(VirtualDevice, IsFoundByASearch)
{
    const VirtualDevice device;
    std::atomic<int> foundPort = 0;
    // The lambda captures nothing and gets the address of foundPort through its void pointer, so
    // foundPort has to outlive the session.
    const auto onFound = [](const upnp_kavriio_device* found, void* port)
    {
        if (found->apiVersion == 2)
            *static_cast<std::atomic<int>*>(port) = found->port;
    };

    const auto session = upnp_kavriio_open_session(onFound, &foundPort);
    upnp_kavriio_search(session, "upnp:rootdevice");
    EXPECT_TRUE(test::runUntil([&] { return foundPort == device.port(); }));
    upnp_kavriio_close_session(session);
}

TEST(VirtualDevice, TakesItsOptionsFromTheCommandLine)
{
    const auto options = parseCommandLine(std::array{"--protocol", "old-rpc", "--noise=-70.5", "--outputs", "8"});
    EXPECT_EQ(options.protocol, Protocol::oldRpc);
    EXPECT_EQ(options.noiseDb, -70.5);
    EXPECT_EQ(options.outputs, 8u);

    // The check spans parsing and construction, so a refusal by either one counts.
    for (const char* wrong : {"--colour=red", "--speed", "--speed=2x", "--speed=0", "--outputs=-1", "--topology=fir"})
        EXPECT_THROW(VirtualDevice{parseCommandLine(std::array{wrong})}, std::invalid_argument) << wrong;
}

} // namespace
