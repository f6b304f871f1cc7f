#include "Language.h"

#include "ResourceManager.h"
#include "SettingKeys.h"

namespace
{

constexpr auto englishTag = "en_US";

std::unique_ptr<juce::InputStream> openTable(const juce::String& tag)
{
    return ResourceManager::getInstance()->createStream("assets/languages/" + tag.toLowerCase() + "_generated.txt");
}

} // namespace

// JUCE's own query gives no ISO code, and leaves the process in a locale in which "0.5" may parse as 0.
juce::String getSystemLanguageTag()
{
    for (const auto* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const auto locale = juce::SystemStats::getEnvironmentVariable(variable, {}); locale.isNotEmpty())
            return locale.initialSectionNotContaining(".@");
    return englishTag;
}

void installLanguageTable()
{
    auto table = openTable(settings::language.getOr(getSystemLanguageTag()));
    if (table == nullptr)
        table = openTable(englishTag);

    constexpr bool ignoreCaseOfKeys = true;
    if (table != nullptr)
        juce::LocalisedStrings::setCurrentMappings(
            new juce::LocalisedStrings(table->readEntireStreamAsString(), ignoreCaseOfKeys));
}
