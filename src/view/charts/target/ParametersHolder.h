#pragma once

#include "toolbox/TargetParams.h"

#include <memory>

/** Holds the target record that a series shows; the record is shared with whoever keeps it alive. */
class ParametersHolder
{
public:
    using Parameters = std::shared_ptr<kavritoolbox::targetParamS>;

    virtual ~ParametersHolder() = default;

    /** Shows this record from the next paint on; call it again when the record was changed from outside. */
    void setParameters(Parameters record)
    {
        parameters = std::move(record);
        parametersAssigned();
    }
    const Parameters& getParameters() const { return parameters; }

protected:
    /** The record was set, or set again. */
    virtual void parametersAssigned() = 0;

private:
    Parameters parameters;
};
