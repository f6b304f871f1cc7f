/*
 * Polls for a modal window and gives it the reply that answer has left. answer stores title and
 * reply before the gesture, which may not return while the box is open.
 */
#include "BoxWatcher.h"

#include "Hands.h"

namespace walkthrough
{
namespace
{
constexpr int watchPeriodMs = 20;
}

BoxWatcher::BoxWatcher(const Screen& failureScreen) : screen(failureScreen)
{
    startTimer(watchPeriodMs);
}

void BoxWatcher::answer(const juce::String& title, const std::function<void()>& gesture, Answer reply)
{
    expectedTitle = title;
    pendingAnswer = std::move(reply);
    gesture();
    waitFor("the box " + title.quoted(), [this] { return pendingAnswer == nullptr && answeredBox == nullptr; });
}

void BoxWatcher::timerCallback()
{
    // A menu is modal too, but is no top-level window.
    auto* box = dynamic_cast<juce::TopLevelWindow*>(juce::Component::getCurrentlyModalComponent());
    if (box == nullptr || box == answeredBox.getComponent())
        return;

    if (pendingAnswer == nullptr || box->getName() != expectedTitle)
        screen.fail("Unexpected box " + box->getName().quoted() + ": " + box->getDescription());

    try
    {
        // The box is marked and the reply taken out before it runs, so that a timer tick during
        // the reply does not answer twice.
        answeredBox = box;
        std::exchange(pendingAnswer, nullptr)(*box);
    }
    catch (const std::exception& failure)
    {
        screen.fail(failure.what());
    }
}

} // namespace walkthrough
