/*
 * Passes a device's progress text and fraction on to a task, and turns the exception of a
 * cancelled task into the return value false. The flag is not reset, so later calls also return
 * false.
 */
#include "ProgressCallbackHandler.h"

#include "core/TaskManager.h"

bool ProgressCallbackHandler::setMessage(const char* text, int length)
{
    // A driver marks its own messages with a "#", which is not for the user.
    const auto message = juce::String::fromUTF8(text, length).trimCharactersAtStart("#");
    return update([&] { TaskManager::getInstance()->updateTaskMessage(task, message.isEmpty() ? ownText : message); });
}

bool ProgressCallbackHandler::setProgress(float fraction)
{
    return update([&] { TaskManager::getInstance()->updateTask(task, fraction); });
}

bool ProgressCallbackHandler::update(const std::function<void()>& change)
{
    try
    {
        change();
    }
    catch (const TaskCancelledException&)
    {
        cancelled = true;
    }
    return !cancelled;
}
