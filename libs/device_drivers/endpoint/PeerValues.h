#pragma once

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

/** Checks for the numbers that an endpoint sends. */
namespace kio::driver
{

inline constexpr int mostTaps = 1 << 20;
inline constexpr int mostBiquads = 1 << 10;

/** To the nearest hertz; nothing for what cannot be a sample rate. */
inline std::optional<unsigned> roundedRate(float sampleRate)
{
    constexpr float lowestHz = 1000, highestHz = 768'000;
    if (sampleRate >= lowestHz && sampleRate <= highestHz)
        return static_cast<unsigned>(std::lround(sampleRate));
    return std::nullopt;
}

/** Throws std::runtime_error, with a text for the user, unless the value that `what` names is valid. */
inline void requireValid(bool isValid, const std::string& what)
{
    if (!isValid)
        throw std::runtime_error("The device reported an invalid " + what);
}

inline unsigned checkedCount(int count, int most, const std::string& what)
{
    requireValid(count >= 0 && count <= most, what);
    return static_cast<unsigned>(count);
}

/** Never empty, which would read as no failure; a status of an unknown code may come without any text. */
inline std::string failureText(const std::exception& failure)
{
    return *failure.what() != '\0' ? failure.what() : "UNKNOWN";
}

} // namespace kio::driver
