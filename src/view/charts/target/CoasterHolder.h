#pragma once

#include "Coaster.h"

/** Shades the frequencies beyond one of the target's limits. Only its knob takes the mouse. */
class CoasterHolder final : public juce::Component, public Presentable
{
public:
    explicit CoasterHolder(Coaster::Side side);

    /** For a position in the parent's coordinates. */
    bool isOnKnob(juce::Point<int> position) const;

    void setHidden(bool shouldHide) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    /** Asks whether the inner edge may move to this x of the parent. The zone follows only if it may. */
    std::function<bool(int edge)> edgeMoved;

    /** The knob's gestures: each drag step is measured from where the zone was when the drag started. */
    void onKnobDragStarted();
    void onKnobDragged(int distance);
    void onKnobReleased();

private:
    const Coaster::Side side;
    Coaster knob;
    juce::Rectangle<int> shade;
    std::optional<juce::Rectangle<int>> boundsAtDragStart;
};
