#pragma once

#include "view/charts/series/Presentable.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The knob at the inner edge of a limit zone. */
class Coaster final : public juce::Component, public Presentable
{
public:
    enum class Side
    {
        low,
        high
    };

    explicit Coaster(Side side);

    void setHidden(bool shouldHide) override;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent&) override { dragStarted(); }
    void mouseDrag(const juce::MouseEvent& event) override { dragged(event.getDistanceFromDragStartX()); }
    void mouseUp(const juce::MouseEvent&) override { released(); }

    /** The owner sets all three. The distance is counted from where the mouse went down. */
    std::function<void()> dragStarted;
    std::function<void(int distance)> dragged;
    std::function<void()> released;

private:
    juce::Image image;
};
