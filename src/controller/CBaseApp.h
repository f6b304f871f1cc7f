/*
 * Maps JUCE's application callbacks to hooks for a derived class. startHook and stopHook must be
 * provided; the others do nothing by default.
 */
#pragma once

#include "SingleInstance.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The process around the application: one instance, the "/build" box, and a stop only after a start. */
class CBaseApp : public juce::JUCEApplication
{
public:
    bool moreThanOneInstanceAllowed() override { return false; }
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String& commandLine) override { anotherInstanceHook(commandLine); }
    void suspended() override { suspendHook(); }
    void resumed() override { resumeHook(); }

protected:
    virtual void startHook(const juce::String& commandLine) = 0;
    virtual void stopHook() = 0;
    virtual void anotherInstanceHook(const juce::String&) {}
    virtual void suspendHook() {}
    virtual void resumeHook() {}

private:
    /* JUCE calls this at launch and enters the message loop only if it returns true. */
    bool initialiseApp() override;

    /* Stays empty when several instances are allowed. */
    std::optional<SingleInstance> instance;
    bool started = false;
};
