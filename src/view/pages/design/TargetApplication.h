#pragma once

#include "toolbox/TargetParams.h"

/** Drops the breakpoints above `nyquistHz`, and those too close to the chart's left edge to be grabbed. Where that
    leaves room at the top, one new point keeps the curve's direction. There may be none left.
*/
void trimBreakpoints(std::vector<kavritoolbox::targetBreakPointS>& points, float nyquistHz, float chartMinHz,
                     float chartMaxHz);

/** Trims a target and stores it in the current project for these channels. The filters of those whose target it
    changes become stale. False, with nothing changed, when no breakpoint is left. The data hub is not refreshed.
*/
[[nodiscard]] bool storeGroupTarget(std::span<const unsigned> group, kavritoolbox::targetParamS target);
