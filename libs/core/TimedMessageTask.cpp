#include "TimedMessageTask.h"

#include "TaskManager.h"

namespace
{

std::map<juce::String, unsigned>& hintTasks()
{
    static std::map<juce::String, unsigned> table;
    return table;
}

} // namespace

void TimedMessageTask::show(const juce::String& text, int durationMs)
{
    // Deleted by its own timer, or by the shut-down if that comes first.
    new TimedMessageTask(text, durationMs);
}

void TimedMessageTask::removeMessage(const juce::String& text)
{
    if (const auto entry = hintTasks().extract(text))
        TaskManager::getInstance()->removeTask(entry.mapped());
}

TimedMessageTask::TimedMessageTask(const juce::String& hintText, int durationMs)
    : text(hintText), taskId(TaskManager::getInstance()->addTask(hintText, true))
{
    hintTasks()[text] = taskId;
    startTimer(durationMs);
}

TimedMessageTask::~TimedMessageTask()
{
    if (const auto entry = hintTasks().find(text); entry != hintTasks().end() && entry->second == taskId)
        hintTasks().erase(entry);
}

void TimedMessageTask::timerCallback()
{
    TaskManager::getInstance()->removeTask(taskId);
    delete this;
}
