/*
 * Holds the feature table, filled by a replaceable source function that defaults to
 * builtInFeatures.
 */
#include "FeatureHolder.h"

namespace
{

std::function<juce::NamedValueSet()>& featureSource()
{
    static std::function<juce::NamedValueSet()> source = builtInFeatures;
    return source;
}

} // namespace

FeatureHolder::FeatureHolder() : table(featureSource()()) {}

juce::var FeatureHolder::getFeature(const juce::Identifier& id, const juce::var& fallback)
{
    return getInstance()->table.getWithDefault(id, fallback);
}

void FeatureHolder::setSource(std::function<juce::NamedValueSet()> source)
{
    // Must precede the rebuild, because the constructor calls whichever source is set.
    featureSource() = std::move(source);
    getInstance(true);
}
