/*
 * Computes impulse responses with the image source method: a reflection arrives as if from a
 * mirrored copy of the loudspeaker outside the room. The images along the three axes are combined
 * into arrivals, the reflected ones are dulled by a low-pass, and the loudspeaker's own filters
 * then colour the sum. Nothing here is random, so equal arguments give equal responses.
 */
#include "Shoebox.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace virtual_device
{
namespace
{

using Point = std::array<double, 3>; ///< Metres along, across and above the floor.
using juce::IIRCoefficients;

constexpr Point roomSize{5.3, 4.1, 2.5};
constexpr Point sweetSpot{2.4, 1.9, 1.1};
// By loudspeaker, in the order of the names in loudspeakerName. Zero points along the first axis
// and positive angles turn to the left.
constexpr std::array azimuthsDegrees{30, -30, 0, 55, 110, -110, 150, -150};
constexpr double seatSpreadM = 0.35;
constexpr double speedOfSoundMPerS = 343;

constexpr std::size_t responseLength = fileSampleRate / 4;
// Gives 25 images per axis, hence 15625 paths per response, so the cost grows with the cube of
// this number.
constexpr int mostBouncesPerAxis = 12;
constexpr double reflectance = 0.72;
constexpr double wallCutoffHz = 2500;

Point seatAt(unsigned position)
{
    if (position == 0)
        return sweetSpot;

    // Positions 1 to 8 lie on a circle in steps of 45 degrees, odd ones 0.1 m below the sweet spot
    // and even ones 0.1 m above. Position 2 is at 90 degrees: {2.4, 2.25, 1.2}.
    const double angle = juce::MathConstants<double>::twoPi * position / (shoeboxPositions - 1);
    const double height = position % 2 == 0 ? 0.1 : -0.1;
    return {sweetSpot[0] + seatSpreadM * std::cos(angle), sweetSpot[1] + seatSpreadM * std::sin(angle),
            sweetSpot[2] + height};
}

/** No two stand equally far away, so that a calibration has delays and levels to find. */
Point placeOf(unsigned loudspeaker)
{
    const double angle = juce::degreesToRadians<double>(azimuthsDegrees[loudspeaker % azimuthsDegrees.size()]);
    // The distances stay above 1.25 m and reach at most 1.95 m: loudspeaker 0 is at 1.95 m, 1 at
    // about 1.68 m and 2 at about 1.42 m. Loudspeaker 8 reuses the direction of 0, but at about
    // 1.91 m.
    const double distanceM = 1.95 - 0.7 * std::fmod(0.382 * loudspeaker, 1.0);
    return {sweetSpot[0] + distanceM * std::cos(angle), sweetSpot[1] + distanceM * std::sin(angle), sweetSpot[2]};
}

/** The source as the two walls of one axis mirror it. */
struct Image
{
    double squaredDistance;
    double gain;
};

std::vector<Image> imagesAlong(std::size_t axis, const Point& source, const Point& seat)
{
    std::vector<Image> images;
    for (int cell = -mostBouncesPerAxis; cell <= mostBouncesPerAxis; ++cell)
    {
        // Odd cells hold the room mirrored. With a length of 5.3 m and a source at 4 m, cell 1
        // puts the image at 5.3 + 1.3 = 6.6 m and cell -1 at -4 m. The distance from cell 0 is the
        // number of bounces.
        const double withinCell = cell % 2 == 0 ? source[axis] : roomSize[axis] - source[axis];
        images.push_back(
            {juce::square(cell * roomSize[axis] + withinCell - seat[axis]), std::pow(reflectance, std::abs(cell))});
    }
    return images;
}

void filterInPlace(const IIRCoefficients& coefficients, Samples& signal)
{
    juce::SingleThreadedIIRFilter filter;
    filter.setCoefficients(coefficients);
    filter.processSamples(signal.data(), static_cast<int>(signal.size()));
}

Samples propagate(const Point& source, const Point& seat)
{
    Samples direct(responseLength), reflected(responseLength);
    const auto across = imagesAlong(1, source, seat), above = imagesAlong(2, source, seat);
    for (const auto& x : imagesAlong(0, source, seat))
        for (const auto& y : across)
            for (const auto& z : above)
            {
                const double distanceM = std::sqrt(x.squaredDistance + y.squaredDistance + z.squaredDistance);
                // Rounded down to a whole sample: 1.95 m arrives at sample 272.
                const auto arrival = static_cast<std::size_t>(distanceM / speedOfSoundMPerS * fileSampleRate);
                const double gain = x.gain * y.gain * z.gain;
                // Only the path without any bounce has a gain of exactly 1. What arrives after the
                // end of the response is dropped, which also keeps the index in range.
                if (arrival < responseLength)
                    (gain < 1 ? reflected : direct)[arrival] += static_cast<float>(gain / distanceM);
            }

    filterInPlace(IIRCoefficients::makeLowPass(fileSampleRate, wallCutoffHz), reflected);
    std::ranges::transform(direct, reflected, direct.begin(), std::plus());
    return direct;
}

std::vector<IIRCoefficients> voicing(unsigned loudspeaker, bool subwoofer)
{
    // A section that is listed twice is applied twice, which doubles the steepness of its slope.
    const auto bassLimit = IIRCoefficients::makeHighPass(fileSampleRate, subwoofer ? 22 : 42);
    if (subwoofer)
    {
        const auto upperLimit = IIRCoefficients::makeLowPass(fileSampleRate, 140);
        return {bassLimit, bassLimit, upperLimit, upperLimit};
    }
    return {bassLimit, bassLimit, IIRCoefficients::makePeakFilter(fileSampleRate, 900 + 70 * loudspeaker, 1.5, 1.6f),
            IIRCoefficients::makePeakFilter(fileSampleRate, 4200, 2, 0.6f),
            IIRCoefficients::makeLowPass(fileSampleRate, 21000)};
}

} // namespace

Samples shoeboxResponse(unsigned position, unsigned loudspeaker, bool subwoofer)
{
    // The decaying tails of the recursive filters would otherwise reach denormal numbers, which
    // are slow to compute with.
    const juce::ScopedNoDenormals noDenormals;
    auto response = propagate(placeOf(loudspeaker), seatAt(position));
    for (const auto& section : voicing(loudspeaker, subwoofer))
        filterInPlace(section, response);
    return response;
}

} // namespace virtual_device
