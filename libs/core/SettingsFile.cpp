#include "SettingsFile.h"

#include "ApplicationFolders.h"

namespace
{

juce::PropertiesFile::Options storageOptions(bool readOnly)
{
    juce::PropertiesFile::Options options;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = readOnly;
    options.millisecondsBeforeSaving = 0;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    return options;
}

juce::File machineWideLocation()
{
    const auto first =
        juce::SystemStats::getEnvironmentVariable("XDG_CONFIG_DIRS", {}).upToFirstOccurrenceOf(":", false, false);
    return first.startsWithChar('/') ? first : "/etc/xdg";
}

juce::File fileBelow(const juce::File& location, const juce::String& fileName)
{
    return location.getChildFile(getApplicationDataFolderName()).getChildFile(fileName);
}

} // namespace

SettingsFile::SettingsFile(const juce::String& fileName)
    : PropertiesFile(fileBelow(getApplicationDataLocation(), fileName), storageOptions(false)),
      machineWide(fileBelow(machineWideLocation(), fileName), storageOptions(true))
{
    setFallbackPropertySet(&machineWide);
}
