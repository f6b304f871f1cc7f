#pragma once

#include "toolbox/ErrorCode.h"

#include <span>
#include <string_view>

namespace kavritoolbox
{
/** Limits magnitudes (mode "lin") or powers (mode "pwr") in place. Levels up to kneeStartDb (at least -10) pass, those
    from kneeEndDb up become ceilingDb, and a cubic joins the two without a kink. */
ERR_CODE softClipSpectrum(std::span<float> values, std::string_view mode, float kneeStartDb, float kneeEndDb,
                          float ceilingDb);
} // namespace kavritoolbox
