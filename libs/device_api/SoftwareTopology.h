#pragma once

#include "EResult.h"

#include <cstdint>

namespace tonvale_io
{

/** The size of the "FIIR" filters that run on a computer, where no device sets a limit. */
inline constexpr unsigned softwareIirSections = 30;

/** 1000 at 48 kHz, as long at other rates, and a multiple of 4. */
constexpr unsigned softwareFirTaps(unsigned sampleRate)
{
    return static_cast<unsigned>((std::uint64_t{sampleRate} * 1000 / 48000 + 3) / 4 * 4);
}

/** Device::getTopologyInformation for a device whose filters have that size. */
EResult describeSoftwareTopology(const char* topology, unsigned sampleRate, char* text, unsigned size);

} // namespace tonvale_io
