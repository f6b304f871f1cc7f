#pragma once

#include "Samples.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>

namespace virtual_device
{

/** A signal that the outputs play in turn, back to back, as it arrives at the microphone. One thread at a time. */
class Playback
{
public:
    /** The impulse response from an output to the microphone. */
    using Path = std::function<Samples(unsigned output)>;

    Playback(Samples turnSignal, std::vector<unsigned> outputsInTurn, Path pathOfOutput);

    /** Adds the next samples to the block, with a gain for each output. */
    void addTo(std::span<float> block, std::span<const float> gains);

    /** The turns that have not begun will ask for their path again. */
    void pathsChanged() { arrivals.clear(); }

    /** From 0 to 1, which it reaches only once the last turn has died away. */
    float progress() const;

private:
    struct Voice
    {
        unsigned output;
        std::size_t start;
        std::shared_ptr<const Samples> samples;
    };

    void beginTurnsBefore(std::size_t time);

    Samples signal;
    std::vector<unsigned> turns;
    Path path;
    std::map<unsigned, std::shared_ptr<const Samples>> arrivals; ///< A level check repeats one output for an hour.
    std::deque<Voice> voices;
    std::size_t nextTurn = 0;
    std::size_t now = 0;
};

} // namespace virtual_device
