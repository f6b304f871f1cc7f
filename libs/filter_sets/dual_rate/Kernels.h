#pragma once

#include <array>
#include <span>

/** The fixed, linear-phase filters of a dual-rate device and of the split that is made for it. */
namespace kavri::topology
{

/** The full rate divided by the low rate. */
inline constexpr int rateRatio = 16;

/** The device's low-pass for a rate change by 16, and by 4. */
extern const std::array<float, 299> decimationLowPass299;
extern const std::array<float, 75> decimationLowPass75;

/** What is left of a delayed unit pulse once the device's way down and up again has been taken from it. */
std::span<const float> highPass597();
std::span<const float> highPass741();

/** A Kaiser-windowed sinc that ends at the low rate's Nyquist frequency. */
std::span<const float> lowPass321();

/** Cascade 2 changes the rate in two stages of 4; every other value means one stage of 16. */
constexpr bool hasTwoStages(int cascade)
{
    return cascade == 2;
}

/** The delay of both paths, in full-rate samples. */
constexpr std::size_t designDelay(int cascade)
{
    return hasTwoStages(cascade) ? 370 : 298;
}

} // namespace kavri::topology
