#pragma once

#include "Samples.h"

#include <map>
#include <string>

namespace virtual_device
{

struct OutputFilter
{
    float gainDb = 0;
    float delayMs = 0;
    std::map<int, Samples> responses; ///< By sample rate, without the gain and the delay.
};

/** One of the device's filter memories. */
struct Slot
{
    bool isOccupied() const { return !filters.empty(); }

    /** With the gain, and the delay to the nearest sample. What has no filter passes unchanged. */
    Samples response(unsigned output, int sampleRate) const;

    std::string name;
    std::string technology;
    std::map<unsigned, OutputFilter> filters; ///< By output.
};

} // namespace virtual_device
