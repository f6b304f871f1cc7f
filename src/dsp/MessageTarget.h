#pragma once

#include <juce_events/juce_events.h>

/** The component that waits for a job's result. Make it on the message thread; the component may go before the job. */
class MessageTarget
{
public:
    explicit MessageTarget(juce::MessageListener& receiver) : listener(&receiver) {}

    /** Any thread. */
    void post(juce::Message::Ptr message) const
    {
        juce::MessageManager::callAsync(
            [receiver = listener, message]
            {
                if (receiver != nullptr)
                    receiver->handleMessage(*message);
            });
    }

private:
    juce::WeakReference<juce::MessageListener> listener;
};
