#pragma once

#include <utility>

/** Something whose look can be held back while it takes several changes, and brought up to date once released. */
class VisuallyBlockable
{
public:
    virtual ~VisuallyBlockable() = default;

    void setBlocked(bool shouldBlock)
    {
        if (std::exchange(blocked, shouldBlock) != shouldBlock)
            blockingChanged(shouldBlock);
    }

    /** False at first. */
    bool isBlocked() const { return blocked; }

protected:
    virtual void blockingChanged(bool /*isNowBlocked*/) {}

private:
    bool blocked = false;
};
