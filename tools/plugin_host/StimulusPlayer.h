#pragma once

#include "transport/WorkerThread.h"

#include <span>

namespace plugin_host
{

/** Plays one signal on several outputs in turn, taking as long as real loudspeakers would. One thread at a time. */
class StimulusPlayer
{
public:
    /** Hears each output's signal as it begins, on the player's thread. */
    using Loudspeakers = std::function<void(int output, std::span<const float> samples)>;

    struct Turn
    {
        int output = 0;
        float gain = 1;
    };

    StimulusPlayer(double samplesPerSecond, Loudspeakers listener);

    /** Replaces whatever is playing. */
    void play(std::vector<float> newSamples, std::vector<Turn> newTurns);
    void stop() { thread.stop(); }
    bool isPlaying() const { return thread.isThreadRunning(); }

private:
    void playTurns();
    void waitOutSignal();

    const double rate;
    const Loudspeakers loudspeakers;
    std::vector<float> samples;
    std::vector<Turn> turns;
    kavri::ipc::WorkerThread thread{"StimulusPlayer", [this] { playTurns(); }};
};

} // namespace plugin_host
