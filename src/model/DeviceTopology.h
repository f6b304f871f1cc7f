#pragma once

#include "device_api/Device.h"

#include <juce_core/juce_core.h>

#include <map>
#include <string>
#include <vector>

namespace kavri
{

/** Sample rate in Hz → a topology's parameters at that rate. Their keys compare without regard to case. */
using TopologyParameters = std::map<unsigned, juce::StringPairArray>;

/** The filter topologies that a device runs, by name. */
using DeviceTopology = std::map<std::string, TopologyParameters>;

namespace topology_names
{
inline constexpr auto fiir = "FIIR";
inline constexpr auto fir = "FIR";
} // namespace topology_names

namespace topology_keys
{
inline constexpr auto firTaps = "NbrOfFIRTaps";
inline constexpr auto iirSections = "NbrOfIIRSections";
inline constexpr auto subSampling = "SubSampling";
} // namespace topology_keys

/** Asks a device about each topology at each standard rate. An answer that makes no sense is shown to the user, and
    ends that topology with the rates read before it.
*/
DeviceTopology queryTopology(const juce::String& deviceName, const tonvale_io::Device& device);

/** The rates at which any of the topologies runs, ascending and distinct. */
std::vector<unsigned> sampleRatesOf(const DeviceTopology& topology);

/** The "FIIR" sizes that every device had before projects stored a topology. */
TopologyParameters legacyFiirParameters();

} // namespace kavri
