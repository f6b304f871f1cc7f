/*
 * Draws a half-transparent blue rectangle with a white outline, which stays above its siblings and
 * lets mouse events through to what lies beneath.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The rubber band. */
class ZoomRectangle final : public juce::Component
{
public:
    ZoomRectangle()
    {
        setAlwaysOnTop(true);
        setInterceptsMouseClicks(false, false);
    }

    void paint(juce::Graphics& g) override
    {
        g.fillAll(juce::Colour(0xff499ae9).withAlpha(0.5f));
        g.setColour(juce::Colours::white);
        g.drawRect(getLocalBounds());
    }
};
