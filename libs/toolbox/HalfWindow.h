#pragma once

#include "toolbox/ErrorCode.h"

#include <span>

namespace kavritoolbox
{
/** Fades the last fadeLength samples out with a raised cosine. The fade needs two samples and must fit. */
ERR_CODE applyHalfWindow(std::span<float> values, int fadeLength);
} // namespace kavritoolbox
