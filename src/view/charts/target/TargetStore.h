#pragma once

#include "toolbox/TargetParams.h"

namespace chart
{
/** Makes this the channel's target in the project and the data hub; the channel keeps its own crossover.

    Only a target that differs from the stored one marks the project modified and the channel's filters stale. A
    channel without a stored target is left alone.
*/
void storeTarget(unsigned channel, kavritoolbox::targetParamS target);
} // namespace chart
