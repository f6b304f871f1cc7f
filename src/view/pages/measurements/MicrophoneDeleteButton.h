#pragma once

#include <boost/signals2/signal.hpp>
#include <juce_gui_basics/juce_gui_basics.h>

/** The small button beside a measured position's marker. */
class MicrophoneDeleteButton final : public juce::Component, public juce::TooltipClient
{
public:
    MicrophoneDeleteButton();

    juce::String getTooltip() override { return "Click to remove the measurement"; }

    /** Emitted wherever a press on the button is released. */
    boost::signals2::signal<void()> clicked;

private:
    void paint(juce::Graphics& g) override;
    void mouseUp(const juce::MouseEvent&) override { clicked(); }
};
