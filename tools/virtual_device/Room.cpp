/*
 * Holds the impulse response from each loudspeaker to each microphone position, either read from
 * one WAV file per position or computed by the shoebox model. Both sources fill the same table at
 * fileSampleRate. Only simulated rooms are scaled, while loaded ones keep the levels of their
 * files. A request at another rate resamples the stored response on every call.
 */
#include "Room.h"

#include "Shoebox.h"
#include "WavFile.h"

#include "filter_sets/Resampler.h"
#include "toolbox/RealFft.h"

#include <bit>

namespace virtual_device
{
namespace
{

constexpr unsigned subwooferIndex = 3;

juce::File fileOf(const juce::File& folder, unsigned position)
{
    return folder.getChildFile("position_" + juce::String(position) + ".wav");
}

// The largest magnitude in any frequency bin of any response. The transform size comes from the
// first response alone, so all must have its length: 12000 samples give 16384. std::norm is the
// squared magnitude, hence the single root at the end.
float largestGain(const std::vector<std::vector<Samples>>& responses)
{
    kavritoolbox::RealFft fft(std::bit_ceil(responses.front().front().size()));
    float largestPower = 0;
    for (const auto& position : responses)
        for (const auto& response : position)
            for (const auto bin : fft.forward(response))
                largestPower = std::max(largestPower, std::norm(bin));
    return std::sqrt(largestPower);
}

} // namespace

Room Room::load(const juce::File& folder)
{
    Room room;
    // The first file must exist, since readWav throws without it. After that, the first missing
    // number ends the room: files 0, 1 and 3 load as two positions.
    do
    {
        room.responses.push_back(readWav(fileOf(folder, room.positions())));
        if (room.responses.back().size() != room.loudspeakers())
            throw std::runtime_error("The room's positions differ in their number of loudspeakers");
    } while (fileOf(folder, room.positions()).existsAsFile());
    return room;
}

Room Room::simulate(unsigned loudspeakers)
{
    Room room;
    room.responses.resize(shoeboxPositions);
    for (unsigned position = 0; position < shoeboxPositions; ++position)
        for (unsigned loudspeaker = 0; loudspeaker < loudspeakers; ++loudspeaker)
            room.responses[position].push_back(
                shoeboxResponse(position, loudspeaker, isSubwoofer(loudspeaker, loudspeakers)));

    // One common divisor keeps the level differences between loudspeakers and positions, and
    // brings the strongest bin to 1.
    const float gain = largestGain(room.responses);
    for (auto& position : room.responses)
        for (auto& response : position)
            for (float& sample : response)
                sample /= gain;
    return room;
}

void Room::save(const juce::File& folder) const
{
    for (unsigned position = 0; position < positions(); ++position)
        if (!folder.createDirectory() || !writeWav(fileOf(folder, position), responses[position]))
            throw std::runtime_error("Cannot write to " + folder.getFullPathName().toStdString());
}

Samples Room::response(unsigned position, unsigned loudspeaker, int sampleRate) const
{
    // Checked first because the inner index below is unchecked, whereas a bad position makes `at`
    // throw.
    if (loudspeaker >= loudspeakers())
        return {0};

    const auto& stored = responses.at(position)[loudspeaker];
    return sampleRate == fileSampleRate ? stored : resampleResponse(stored, fileSampleRate, sampleRate);
}

bool isSubwoofer(unsigned loudspeaker, unsigned count)
{
    // The index counts from zero. In a room of four, the same loudspeaker is the "Wide" one.
    return loudspeaker == subwooferIndex && (count == 6 || count == 8);
}

std::string loudspeakerName(unsigned loudspeaker, unsigned count)
{
    constexpr std::array names{"Left",          "Right",          "Centre",    "Wide",
                               "Surround left", "Surround right", "Rear left", "Rear right"};
    if (isSubwoofer(loudspeaker, count))
        return "Subwoofer";
    return loudspeaker < names.size() ? names[loudspeaker] : "Output " + std::to_string(loudspeaker + 1);
}

} // namespace virtual_device
