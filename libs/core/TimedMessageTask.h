#pragma once

#include <juce_events/juce_events.h>

/** A hint that the task bar shows for a while. Message thread only. */
class TimedMessageTask final : private juce::Timer, private juce::DeletedAtShutdown
{
public:
    /** Shows the text as it is given. The hint cleans up after itself. */
    static void show(const juce::String& text, int durationMs);

    /** Takes the newest hint with this text away before its time is up. */
    static void removeMessage(const juce::String& text);

private:
    TimedMessageTask(const juce::String& hintText, int durationMs);
    ~TimedMessageTask() override;

    void timerCallback() override;

    const juce::String text;
    const unsigned taskId;
};
