#pragma once

#include "Samples.h"

namespace virtual_device
{

inline constexpr unsigned shoeboxPositions = 9;

/** A somewhat coloured loudspeaker as heard in a rectangular room, at fileSampleRate. Position 0 is the sweet spot. */
Samples shoeboxResponse(unsigned position, unsigned loudspeaker, bool subwoofer);

} // namespace virtual_device
