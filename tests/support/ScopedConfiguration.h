#pragma once

#include "core/Features.h"
#include "core/SettingKeys.h"

namespace test
{

/** Other feature values for a scope: `ScopedFeatures other{features::crossovers.is(true)}`. */
class ScopedFeatures
{
public:
    ScopedFeatures(std::initializer_list<juce::NamedValueSet::NamedValue> changes)
    {
        auto table = builtInFeatures();
        for (const auto& change : changes)
            table.set(change.name, change.value);
        FeatureHolder::setSource([table] { return table; });
    }

    ~ScopedFeatures() { FeatureHolder::setSource(builtInFeatures); }

    JUCE_DECLARE_NON_COPYABLE(ScopedFeatures)
};

/** A user setting that is present for a scope: `ScopedSetting shortSweep(settings::sweepLengthMs, 500)`. */
class ScopedSetting
{
public:
    template <typename T>
    ScopedSetting(const Setting<T>& setting, const std::type_identity_t<T>& value) : key(setting.key)
    {
        setting.set(value);
    }

    ~ScopedSetting() { getUserSettings().removeValue(key); }

private:
    const char* key;

    JUCE_DECLARE_NON_COPYABLE(ScopedSetting)
};

} // namespace test
