#pragma once

#include <boost/signals2/signal.hpp>
#include <juce_gui_basics/juce_gui_basics.h>

/** The marker of one listening position. Its image tells the state of that position's measurement, and sets its size.
 */
class Microphone final : public juce::Component, public juce::TooltipClient
{
public:
    enum State
    {
        NotTaken,
        Ready,
        Failed,
        Taken,
        Passed,
        Measuring,
        Processing
    };

    explicit Microphone(unsigned listeningPosition);

    State getState() const { return state; }
    void setState(State newState);

    /** Null for Taken. */
    static juce::Image imageForState(State state);

    juce::String getTooltip() override;

    boost::signals2::signal<void(unsigned position)> clicked;
    boost::signals2::signal<void()> lostFocus;

private:
    void paint(juce::Graphics& g) override { g.drawImageAt(image, 0, 0); }
    void mouseUp(const juce::MouseEvent&) override { clicked(position); }
    void focusLost(FocusChangeType) override { lostFocus(); }

    const unsigned position;
    State state = NotTaken;
    juce::Image image;
};
