#pragma once

namespace kavri
{

/** Follows a project's load or save. It cancels by throwing TaskCancelledException. */
class IProgressCallback
{
public:
    virtual ~IProgressCallback() = default;

    /** From 0 to 1. */
    virtual void progress(double fraction) = 0;
};

} // namespace kavri
