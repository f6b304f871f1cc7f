#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** What a problem report tells the help desk about this computer. */
struct SystemFacts
{
    juce::String outputDevice = "N/A";
    juce::StringArray presentOutputDevices;
    juce::String inputDevice;
    juce::String systemName;
    juce::String systemVersion;
    int cpuSpeedMHz = 0;
    juce::String cpuVendor;
    int memoryMiB = 0;
};

SystemFacts gatherSystemFacts();

/** An XHTML form with the facts filled in, for the user to complete and submit. */
juce::String createProblemReport(const SystemFacts& facts);

/** Writes that page to a new file in the folder. Nothing when it cannot be written. */
std::optional<juce::File> writeProblemReport(const SystemFacts& facts, const juce::File& folder);
