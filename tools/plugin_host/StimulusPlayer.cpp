/*
 * Plays a signal on a worker thread, turn by turn: each turn scales the samples by its gain, hands
 * them to the callback, and waits for as long as the signal lasts.
 */
#include "StimulusPlayer.h"

namespace plugin_host
{

StimulusPlayer::StimulusPlayer(double samplesPerSecond, Loudspeakers listener)
    : rate(samplesPerSecond), loudspeakers(std::move(listener))
{
}

void StimulusPlayer::play(std::vector<float> newSamples, std::vector<Turn> newTurns)
{
    // The worker reads both vectors without a lock, so it has to end before they are replaced.
    stop();
    samples = std::move(newSamples);
    turns = std::move(newTurns);
    thread.startThread();
}

void StimulusPlayer::playTurns()
{
    std::vector<float> attenuated(samples.size());
    for (const auto& turn : turns)
    {
        if (thread.threadShouldExit())
            return;

        std::ranges::transform(samples, attenuated.begin(), [&](float sample) { return sample * turn.gain; });
        if (loudspeakers)
            loudspeakers(turn.output, attenuated);
        waitOutSignal();
    }
}

void StimulusPlayer::waitOutSignal()
{
    constexpr int pollMs = 5;
    // For example, 48000 samples at a rate of 96000 take half a second.
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(static_cast<double>(samples.size()) / rate);
    while (!thread.threadShouldExit() && std::chrono::steady_clock::now() < end)
        thread.wait(pollMs);
}

} // namespace plugin_host
