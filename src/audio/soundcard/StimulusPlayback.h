#pragma once

#include "device_api/Callbacks.h"

#include <atomic>
#include <span>
#include <thread>
#include <vector>

/** One signal played on a list of channels in turn.

    The audio thread only renders and counts. A thread of this object's own tells the callback, which may therefore
    allocate and lock, but must not stop the stimulus itself.
*/
class StimulusPlayback
{
public:
    struct Turn
    {
        unsigned channel; ///< as the caller named it
        unsigned output;
    };

    StimulusPlayback(std::span<const float> signal, std::vector<Turn> inOrder, tonvale_io::IStimulusCallback* callback);

    /** Writes the next frames, scaled by each output's gain, into outputs that are already silent. */
    void render(std::span<float* const> outputs, std::size_t frames,
                std::span<const std::atomic<float>> gains) noexcept;

    bool isFinished() const { return position >= samples.size() * turns.size(); }

private:
    void report(std::stop_token stop, tonvale_io::IStimulusCallback* callback) const;

    const std::vector<float> samples;
    const std::vector<Turn> turns;
    std::atomic<std::size_t> position{0};
    std::jthread reporter;
};
