/*
 * Replaces the dialog boxes with a record and two queues of prepared answers. Every kind of box
 * passes through showMessage first, so the record keeps the boxes in the order in which they were
 * raised. Yes-or-no questions draw on one queue, and both file choosers share the other.
 */
#include "ScriptedPrompts.h"

namespace test
{

namespace
{

template <typename T>
std::optional<T> takeNext(std::deque<T>& queue)
{
    // An empty queue gives nullopt, which ask turns into false and the file choosers pass on
    // unchanged.
    if (queue.empty())
        return std::nullopt;
    auto next = queue.front();
    queue.pop_front();
    return next;
}

} // namespace

std::string ScriptedPrompts::transcript() const
{
    juce::String all;
    for (const auto& box : shown)
        all << box.title << ": " << box.text << "\n";
    return all.toStdString();
}

void ScriptedPrompts::showMessage(Icon icon, const juce::String& title, const juce::String& text)
{
    shown.push_back({icon, title, text});
}

void ScriptedPrompts::showMessageAsync(Icon icon, const juce::String& title, const juce::String& text,
                                       std::function<void()> onClosed)
{
    showMessage(icon, title, text);
    // The callback is queued, not called here, so a test has to let the message loop run before it
    // can see the effect.
    if (onClosed)
        juce::MessageManager::callAsync(std::move(onClosed));
}

bool ScriptedPrompts::ask(Icon icon, const juce::String& title, const juce::String& text, const juce::String&,
                          const juce::String&)
{
    showMessage(icon, title, text);
    return takeNext(answers).value_or(false);
}

std::optional<juce::File> ScriptedPrompts::chooseFileToOpen(const juce::String& title, const juce::File& start,
                                                            const juce::String&)
{
    showMessage(Icon::NoIcon, title, start.getFullPathName());
    return takeNext(files);
}

std::optional<juce::File> ScriptedPrompts::chooseFileName(const juce::String& title, const juce::File& proposal,
                                                          const juce::String& pattern)
{
    return chooseFileToOpen(title, proposal, pattern);
}

} // namespace test
