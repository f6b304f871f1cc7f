#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** A key/value file in the data root, written on every change and usable from any thread.

    A key that it lacks is looked up in the machine-wide file of the same name, which is never written.
*/
class SettingsFile : public juce::PropertiesFile
{
public:
    explicit SettingsFile(const juce::String& fileName);

private:
    juce::PropertiesFile machineWide;
};
