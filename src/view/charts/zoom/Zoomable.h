#pragma once

#include "view/charts/ChartTypes.h"

/** The stack of ranges that a chart was zoomed through. */
class Zoomable
{
public:
    virtual ~Zoomable() = default;

    virtual void zoomIn(chart::SSystemRange range, bool linked) = 0;

    /** Takes back one zoomIn(), if there is any. */
    virtual void zoomOut(bool linked) = 0;

    /** Shows a range without touching the history. */
    virtual void applyRange(const chart::SSystemRange& range) = 0;

    /** Returns to the unzoomed range, and reports nothing. */
    void resetZoom()
    {
        if (history.empty())
            return;

        const auto unzoomed = history.front();
        history.clear();
        applyRange(unzoomed);
    }

    /** Starts with the unzoomed range, and lacks the one in view. */
    const std::vector<chart::SSystemRange>& getZoomHistory() const { return history; }

protected:
    std::vector<chart::SSystemRange> history;
    bool maximumZoomReached = false;
};
