#include "filter_sets/topology/Parameters.h"

#include "filter_sets/TextValues.h"

namespace kavri::topology
{

std::optional<int> findParameter(const juce::StringPairArray& parameters, const char* key)
{
    if (!parameters.getAllKeys().contains(key))
        return std::nullopt;
    return leadingInteger(parameters[key].toRawUTF8());
}

float samplesToMs(int samples, unsigned sampleRate)
{
    return static_cast<float>(samples) * 1000 / static_cast<float>(sampleRate);
}

} // namespace kavri::topology
