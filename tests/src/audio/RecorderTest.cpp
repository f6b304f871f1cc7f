/*
 * Checks that a recorder captures only between start and stop, and that a queue of test signals
 * plays on across block boundaries.
 */
#include "audio/capture/Recorder.h"
#include "audio/soundcard/StimulusPlayback.h"
#include "support/MessageLoop.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Recorder, RecordsBetweenStartAndStopAndLetsGoOfTheRecording)
{
    Recorder recorder;
    recorder.gain = 0.5f;
    const CaptureData::Ptr recording(new CaptureData(8));

    recorder.process(std::array{0.8f});
    // The level follows the input even without a recording: 0.8 at gain 0.5 is 0.4, and one block
    // moves the level a tenth of the way there.
    EXPECT_FLOAT_EQ(recorder.level, 0.04f);

    recorder.start(recording);
    recorder.process(std::array{0.5f, -1.0f});
    recorder.stop();
    recorder.process(std::array{0.5f});

    EXPECT_THAT(recording->getCaptured(), ElementsAre(0.25f, -1.0f)) << "a clipped sample stays clipped";
    EXPECT_TRUE(test::runUntil([&] { return recording->getReferenceCount() == 1; }));
}

TEST(StimulusPlayback, PlaysItsTurnsAcrossBlocks)
{
    // Each turn lasts the two samples of the stimulus. The second number picks the output; 99
    // matches none, so frames 2 and 3 stay silent.
    StimulusPlayback playback(std::array{1.0f, 2.0f}, {{0, 1}, {1, 99}, {2, 0}}, nullptr);
    const std::array<std::atomic<float>, 2> gains{1.0f, 0.5f};

    std::array<float, 7> left{}, right{};
    playback.render(std::array{left.data(), right.data()}, 5, gains);
    EXPECT_FALSE(playback.isFinished());
    // This block starts inside the third turn, so the left output gets 1 at frame 4 and 2 at frame
    // 5.
    playback.render(std::array{left.data() + 5, right.data() + 5}, 2, gains);

    EXPECT_TRUE(playback.isFinished());
    EXPECT_THAT(right, ElementsAre(0.5f, 1, 0, 0, 0, 0, 0));
    EXPECT_THAT(left, ElementsAre(0, 0, 0, 0, 1, 2, 0));
}
