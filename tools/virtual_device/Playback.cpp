/*
 * Mixes the outputs' turns into consecutive blocks, each turn convolved once with its output's
 * path and then kept as a voice until it has died away.
 */
#include "Playback.h"

#include "filter_sets/dual_rate/FftConvolve.h"

namespace virtual_device
{
namespace
{
constexpr float almostDone = 0.999f;
}

Playback::Playback(Samples turnSignal, std::vector<unsigned> outputsInTurn, Path pathOfOutput)
    : signal(std::move(turnSignal)), turns(std::move(outputsInTurn)), path(std::move(pathOfOutput))
{
}

void Playback::beginTurnsBefore(std::size_t time)
{
    // With a signal of 1000 samples, the first block of 1024 begins turns at 0 and 1000.
    for (; nextTurn < turns.size() && nextTurn * signal.size() < time; ++nextTurn)
    {
        const unsigned output = turns[nextTurn];
        auto& arrival = arrivals[output];
        if (arrival == nullptr)
            arrival = std::make_shared<const Samples>(kavri::topology::fftConvolve(signal, path(output)));
        // The voice shares ownership, so a turn that has begun keeps its sound when pathsChanged
        // clears the cache.
        voices.push_back({output, nextTurn * signal.size(), arrival});
    }
}

void Playback::addTo(std::span<float> block, std::span<const float> gains)
{
    const auto end = now + block.size();
    beginTurnsBefore(end);

    for (const auto& [output, start, samples] : voices)
        for (auto time = std::max(now, start); time < std::min(end, start + samples->size()); ++time)
            block[time - now] += gains[output] * (*samples)[time - start];

    now = end;
    std::erase_if(voices, [&](const Voice& voice) { return voice.start + voice.samples->size() <= now; });
}

float Playback::progress() const
{
    // Also covers an empty list of turns, which would divide by zero below.
    if (nextTurn == turns.size() && voices.empty())
        return 1;
    return std::min(almostDone, static_cast<float>(now) / static_cast<float>(turns.size() * signal.size()));
}

} // namespace virtual_device
