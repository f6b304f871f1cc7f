#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/Vector.h"

#include <map>

namespace kavritoolbox
{
/** The impulse responses of one channel, one for each position. A std::vector of spans converts to it. */
using ImpulseSet = std::span<const std::span<const float>>;

/** Whether there is at least one impulse, and all have the same length of at least minLength samples. */
bool haveCommonLength(ImpulseSet impulses, std::size_t minLength);

/** The mean, sample by sample, of equally long impulses of at least 10 samples. */
ERR_CODE impAvg(ImpulseSet impulses, Vector<float>& out);

/** Delays each channel's impulse in place until it arrives with the latest one. Both maps hold the same channels, and
    the delays are the measured ones, in samples. An impulse that is pushed past its end becomes silence. */
ERR_CODE applyDelayCalToQvImps(const std::map<unsigned, std::span<float>>& impulses,
                               const std::map<unsigned, unsigned>& delays);
} // namespace kavritoolbox
