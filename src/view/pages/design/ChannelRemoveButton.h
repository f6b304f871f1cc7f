#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The chain link on a row of the active group, which opens under the pointer and detaches the channel on a click. */
class ChannelRemoveButton final : public juce::Component, public juce::TooltipClient
{
public:
    static constexpr int side = 27;

    ChannelRemoveButton();

    juce::String getTooltip() override { return "Click to detach channel from group"; }
    void paint(juce::Graphics& g) override;

    /** The release counts wherever the pointer has gone. */
    void mouseUp(const juce::MouseEvent&) override { clicked(); }

    std::function<void()> clicked;
};
