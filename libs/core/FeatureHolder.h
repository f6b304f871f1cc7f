#pragma once

#include "Singleton.h"

#include <juce_data_structures/juce_data_structures.h>

/** The values that configure the program for a partner. Built on first use, and only read afterwards. */
class FeatureHolder final : public Kavri::Singleton<FeatureHolder>
{
public:
    /** Any thread. Features.h has the identifiers under readable names. */
    static juce::var getFeature(const juce::Identifier& id, const juce::var& fallback = {});

    /** Builds the table anew from other values than builtInFeatures. For tests, while no other thread reads it. */
    static void setSource(std::function<juce::NamedValueSet()> source);

private:
    friend class Kavri::Singleton<FeatureHolder>;
    FeatureHolder();

    const juce::NamedValueSet table;
};

/** The values that this edition ships with. */
juce::NamedValueSet builtInFeatures();

/** A feature's identifier with the type that it is read as. */
template <typename T>
struct Feature
{
    const char* id;

    T get() const
    {
        if constexpr (std::is_same_v<T, juce::String>)
            return FeatureHolder::getFeature(id).toString();
        else
            return static_cast<T>(FeatureHolder::getFeature(id));
    }

    /** An entry for a table of features. */
    juce::NamedValueSet::NamedValue is(const T& value) const { return {id, juce::var(value)}; }
};
