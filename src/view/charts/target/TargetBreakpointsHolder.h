#pragma once

#include "model/curves/TargetDataContainer.h"

#include <optional>

/** Holds the breakpoints of a target in pixels, while there are any. */
class TargetBreakpointsHolder
{
public:
    virtual ~TargetBreakpointsHolder() = default;

    /** In pixels, with both ends; null while there are none. */
    const TargetDataContainer* getBreakpoints() const { return breakpoints ? &*breakpoints : nullptr; }

protected:
    std::optional<TargetDataContainer> breakpoints;
};
