#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace kavri::ipc
{

/** A named thread that runs a function. Stopping waits for the function: a killed thread would keep its locks. */
class WorkerThread final : public juce::Thread
{
public:
    WorkerThread(const juce::String& name, std::function<void()> function) : Thread(name), body(std::move(function)) {}
    ~WorkerThread() override { stop(); }

    void stop() { stopThread(-1); }

private:
    void run() override { body(); }

    const std::function<void()> body;
};

} // namespace kavri::ipc
