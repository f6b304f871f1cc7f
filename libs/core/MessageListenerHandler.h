#pragma once

#include <juce_events/juce_events.h>

#include <typeindex>

namespace utility
{

class MessageListenerHandlerBase
{
public:
    virtual ~MessageListenerHandlerBase() = default;
    virtual void deliver(const juce::Message& message) = 0;
};

/** The one listener of an object that receives typed messages: `postMessage(new SomeMessage(...))`, from any thread.

    Only a message's exact type selects its handler. Messages still queued when the object is destroyed are dropped.
*/
class MessageListenerBase : public juce::MessageListener
{
public:
    MessageListenerBase();

    void handleMessage(const juce::Message& message) override;

protected:
    void registerHandler(std::type_index type, MessageListenerHandlerBase& handler) { handlers[type] = &handler; }

    virtual void unhandledMessage(const juce::Message&) {}

private:
    std::map<std::type_index, MessageListenerHandlerBase*> handlers;
};

/** Derive from this once for each type of message to receive on the message thread. */
template <typename T>
class MessageListenerHandler : private MessageListenerHandlerBase, public virtual MessageListenerBase
{
protected:
    MessageListenerHandler() { registerHandler(typeid(T), *this); }

    virtual void handleTypedMessage(const T& message) = 0;

private:
    void deliver(const juce::Message& message) final { handleTypedMessage(static_cast<const T&>(message)); }
};

} // namespace utility
