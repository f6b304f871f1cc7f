#pragma once

#include "toolbox/TargetParams.h"

/** Hears that an edit of a target's breakpoints is complete. */
class FilterParametersChangeDetector
{
public:
    virtual ~FilterParametersChangeDetector() = default;

    /** The record as the edit left it. */
    virtual void changeDetected(const kavritoolbox::targetParamS& edited) = 0;
};
