#pragma once

#include <juce_events/juce_events.h>

/** Keeps a data root to one running program, and lets a second launch signal the first. Message thread only.

    JUCE's own rule is one program a machine, and on Linux it does not tell the first about the second.
*/
class SingleInstance
{
public:
    /** Claims the data root, or else sends the command line to the program that holds it. */
    SingleInstance(const juce::String& commandLine, std::function<void(const juce::String&)> onAnotherLaunch);
    ~SingleInstance();

    bool isFirst() const { return first; }

private:
    int descriptor;
    bool first = true;

    JUCE_DECLARE_NON_COPYABLE(SingleInstance)
};
