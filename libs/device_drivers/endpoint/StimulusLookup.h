#pragma once

#include "client.h"

#include "device_api/Device.h"

namespace kio::driver
{

struct FoundStimulus
{
    tonvale_io::EResult result = tonvale_io::Result_kOk; ///< The other members only count with Result_kOk.
    endpoint::Stimulus stimulus = {};
    std::string description = {}; ///< "key=value;..."
};

/** The first of the offered stimuli that serves the kind at this rate. Asks the endpoint, and throws when that fails.
 */
FoundStimulus describeStimulus(const client::client& client, const endpoint::StimuliInfo& offered,
                               tonvale_io::Device::EStimulus kind, unsigned sampleRate);

} // namespace kio::driver
