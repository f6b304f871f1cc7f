#pragma once

#include "virtual_device/Options.h"
#include "virtual_device/Samples.h"

#include <span>

namespace virtual_device
{

/** The impulse response of each of the channels, from the data of one sample rate.

    Throws std::logic_error for data that the topology's filter engine could not run.
*/
std::vector<Samples> decodeFilters(Topology topology, std::string_view data, int sampleRate,
                                   std::span<const unsigned> channels);

} // namespace virtual_device
