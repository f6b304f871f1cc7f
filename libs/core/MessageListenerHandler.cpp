#include "MessageListenerHandler.h"

namespace utility
{

MessageListenerBase::MessageListenerBase()
{
    // JUCE creates the shared weak reference at the first post, unguarded; two posting threads would race for it.
    const juce::WeakReference<juce::MessageListener> createdEarly(this);
}

void MessageListenerBase::handleMessage(const juce::Message& message)
{
    if (const auto found = handlers.find(typeid(message)); found != handlers.end())
        found->second->deliver(message);
    else
        unhandledMessage(message);
}

} // namespace utility
