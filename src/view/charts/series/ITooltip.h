#pragma once

#include <juce_graphics/juce_graphics.h>

/** What a series needs of the window that shows the values under the pointer. */
class ITooltip
{
public:
    virtual ~ITooltip() = default;

    /** Shows or moves the window for a point of a series, given in that series' pixels. */
    virtual void updateTooltip(unsigned key, juce::Point<int> point) = 0;

    /** Does nothing when the window shows another series. */
    virtual void hideTooltip(unsigned key) = 0;
};
