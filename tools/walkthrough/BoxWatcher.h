#pragma once

#include "Screen.h"

namespace walkthrough
{

/** Answers the alert box or file chooser that is expected, and fails the walkthrough on any other.

    A click that opens one does not return before it is closed, so the answer comes from a timer.
*/
class BoxWatcher final : private juce::Timer
{
public:
    using Answer = std::function<void(juce::Component& box)>;

    explicit BoxWatcher(const Screen& failureScreen);

    /** Makes the gesture, and returns once the box of this title has appeared and has been answered. */
    void answer(const juce::String& title, const std::function<void()>& gesture, Answer reply);

private:
    void timerCallback() override;

    const Screen& screen;
    juce::String expectedTitle;
    Answer pendingAnswer;
    juce::Component::SafePointer<juce::Component> answeredBox;
};

} // namespace walkthrough
