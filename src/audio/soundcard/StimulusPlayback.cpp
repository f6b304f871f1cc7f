/*
 * Plays a copied signal once for each turn and reports the progress from another thread. One
 * atomic position runs through all turns: render advances it and report watches it.
 */
#include "StimulusPlayback.h"

#include <algorithm>
#include <functional>

StimulusPlayback::StimulusPlayback(std::span<const float> signal, std::vector<Turn> inOrder,
                                   tonvale_io::IStimulusCallback* callback)
    : samples(signal.begin(), signal.end()), turns(std::move(inOrder))
{
    // Started last, because the thread reads the samples and the turns at once.
    if (callback != nullptr)
        reporter = std::jthread(std::bind_front(&StimulusPlayback::report, this), callback);
}

void StimulusPlayback::render(std::span<float* const> outputs, std::size_t frames,
                              std::span<const std::atomic<float>> gains) noexcept
{
    for (std::size_t written = 0; written < frames && !isFinished();)
    {
        // With 1000 samples, position 900 and 2048 frames, the last 100 samples of this turn are
        // followed by the next turn's 1000 in the same block.
        const auto offset = position % samples.size();
        const auto count = std::min(frames - written, samples.size() - offset);

        if (const auto output = turns[position / samples.size()].output;
            output < std::min(outputs.size(), gains.size()))
            std::ranges::transform(std::span(samples).subspan(offset, count), outputs[output] + written,
                                   [gain = gains[output].load()](float sample) { return sample * gain; });
        // Counted even when the turn's output does not exist, so a silent turn still takes its
        // time.
        written += count;
        position += count;
    }
}

void StimulusPlayback::report(std::stop_token stop, tonvale_io::IStimulusCallback* callback) const
{
    std::size_t endOfTurn = 0;
    for (const auto& turn : turns)
    {
        callback->stimulusStarted(turn.channel);
        for (endOfTurn += samples.size(); position < endOfTurn;)
        {
            // A playback destroyed early ends here, without a finished or completed report.
            if (stop.stop_requested())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        callback->stimulusFinished(turn.channel);
    }
    callback->stimulusCompleted();
}
