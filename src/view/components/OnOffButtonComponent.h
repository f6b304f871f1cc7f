#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A switch whose knob slides between "On" and "Off" when it is clicked. */
class OnOffButtonComponent final : public juce::ToggleButton, private juce::Timer
{
public:
    OnOffButtonComponent() : ToggleButton("OnOffButtonComponent") {}

    /** Shows a state at once, and tells no listener. */
    void setStateWithoutSliding(bool on);

    int getKnobX() const { return (getWidth() - getWidth() / 2 - 2) * position / steps; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    static constexpr int steps = 4;

    void clicked() override;
    void timerCallback() override;

    int position = 0;
    int target = 0;
    juce::Image background, knob;
};
