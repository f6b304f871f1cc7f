#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/Vector.h"

namespace kavritoolbox
{
/** A spectrum at pointCount frequencies in equal ratios from 1 Hz to half the rate. Both need at least 64 values. */
ERR_CODE linSpec2LogSpec(std::span<const float> spectrum, Vector<double>& out, int pointCount, int sampleRate);
} // namespace kavritoolbox
