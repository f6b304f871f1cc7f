#include "Settings.h"

#include "Product.h"

SettingsManager::Props::Props() : file(juce::String(product::fileName) + ".settings") {}

juce::PropertiesFile& getUserSettings()
{
    return *utility::Singleton<SettingsManager::Props>::getInstance()->getUserSettings();
}
