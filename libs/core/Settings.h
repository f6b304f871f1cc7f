#pragma once

#include "SettingsFile.h"
#include "Singleton.h"

namespace SettingsManager
{

/** The user's settings, held by utility::Singleton. */
class Props
{
public:
    Props();

    juce::PropertiesFile* getUserSettings() { return &file; }

private:
    SettingsFile file;
};

} // namespace SettingsManager

/** "tonvale.settings". Any thread. */
juce::PropertiesFile& getUserSettings();

/** A key with its type (bool, int, double or juce::String) and its default.

    Without an argument it stands for the user's settings; pass a property set to use another file.
*/
template <typename T>
struct Setting
{
    const char* key;
    std::conditional_t<std::is_same_v<T, juce::String>, const char*, T> fallback{};

    T get(const juce::PropertySet& from = getUserSettings()) const
    {
        if constexpr (std::is_same_v<T, bool>)
            return from.getBoolValue(key, fallback);
        else if constexpr (std::is_same_v<T, int>)
            return from.getIntValue(key, fallback);
        else if constexpr (std::is_same_v<T, double>)
            return from.getDoubleValue(key, fallback);
        else
            return from.getValue(key, juce::String(fallback));
    }

    /** For a default that is only known at run time. */
    T getOr(const T& otherFallback, const juce::PropertySet& from = getUserSettings()) const
    {
        if constexpr (std::is_same_v<T, juce::String>)
            return from.getValue(key, otherFallback);
        else
            return Setting{key, otherFallback}.get(from);
    }

    void set(const T& value, juce::PropertySet& in = getUserSettings()) const { in.setValue(key, juce::var(value)); }
    void remove(juce::PropertySet& from = getUserSettings()) const { from.removeValue(key); }
};

/** A user setting whose value is an XML element. */
struct XmlSetting
{
    const char* key;

    /** Null when the key is absent or holds no XML. */
    std::unique_ptr<juce::XmlElement> get() const { return getUserSettings().getXmlValue(key); }
    void set(const juce::XmlElement& value) const { getUserSettings().setValue(key, &value); }
    void remove() const { getUserSettings().removeValue(key); }
};
