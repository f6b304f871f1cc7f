#pragma once

#include "toolbox/ErrorCode.h"

#include <span>

namespace kavritoolbox
{
/** Refuses a recording that is empty, holds a NaN, is too quiet (RMS below -35 dBFS or peak below -30 dBFS) or is
    clipped (more than ten samples, or more than two in a row), in this order. */
ERR_CODE checkRec(std::span<const float> recording);
} // namespace kavritoolbox
