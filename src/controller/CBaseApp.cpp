/*
 * Starts and ends the application around its hooks. A second instance is turned away before
 * initialise, and shutdown calls stopHook only if startHook was reached.
 */
#include "CBaseApp.h"

#include "core/Product.h"
#include "core/Prompts.h"

bool CBaseApp::initialiseApp()
{
    const auto commandLine = getCommandLineParameters();
    if (!moreThanOneInstanceAllowed())
    {
        instance.emplace(commandLine, [this](const juce::String& theirs) { anotherInstanceStarted(theirs); });
        if (!instance->isFirst())
            return false;
    }

    initialise(commandLine);
    return true;
}

void CBaseApp::initialise(const juce::String& commandLine)
{
    if (commandLine.contains("/build"))
    {
        Prompts::get().showMessageAsync(
            Prompts::Icon::InfoIcon, juce::String("Build ") + product::buildCode,
            "Name: " + getApplicationName() + "\nVersion: " + getApplicationVersion() + "\n", quit);
        // started stays false, so shutdown won't stop what never began.
        return;
    }

    started = true;
    startHook(commandLine);
}

void CBaseApp::shutdown()
{
    if (started)
        stopHook();
    // Released last, so it is still held while stopHook runs.
    instance.reset();
}
