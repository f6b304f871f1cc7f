#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/Vector.h"

namespace kavritoolbox
{
/** Cuts off what precedes the direct sound, and tells how many samples that was. */
ERR_CODE truncImpStartLevel(Vector<float>& impulse, std::size_t& start);

/** The same for a subwoofer, whose slow onset is looked for in a copy limited to its band. */
ERR_CODE truncImpStartToLevelUsingFilteredCopy(Vector<float>& impulse, int sampleRate, std::size_t& start);
} // namespace kavritoolbox
