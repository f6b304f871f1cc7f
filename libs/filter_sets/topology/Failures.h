#pragma once

#include "filter_sets/topology/IFIRSource.h"

#include <span>

/** The reasons for refusing a load that all topologies share. */
namespace kavri::topology
{

juce::Result missingParameter();
juce::Result unsupportedSize();
juce::Result notFinite();
juce::Result missingFilter(const IFIRSource& source, unsigned index);

bool allFinite(std::span<const float> values);

} // namespace kavri::topology
