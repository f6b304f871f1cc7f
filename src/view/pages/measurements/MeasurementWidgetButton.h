#pragma once

#include "BasicRoom.h"

#include <boost/signals2/signal.hpp>
#include <juce_gui_basics/juce_gui_basics.h>

/** Chooses a room. It ignores the mouse while it is selected or blocked. */
class MeasurementWidgetButton final : public juce::Component, public juce::TooltipClient
{
public:
    explicit MeasurementWidgetButton(const BasicRoom& room);

    juce::String getTooltip() override;

    boost::signals2::signal<void()> clicked;

    /** Its room is the current one. */
    bool selected = false;
    /** Positions have been measured, so the room is settled. */
    bool blocked = false;

private:
    bool takesClicks() const { return !selected && !blocked; }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent&) override;
    juce::MouseCursor getMouseCursor() override;

    const juce::Image icon;
};
