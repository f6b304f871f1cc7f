#pragma once

#include "client.h"

#include <optional>

namespace kio::driver
{

/** What an endpoint says about itself when it is opened. An optional part is missing when the endpoint did not answer
    for it, or answered nonsense.
*/
struct EndpointInfo
{
    bool hasVolumeControl() const { return speakerGainInfo.max_value() > speakerGainInfo.min_value(); }

    endpoint::DeviceInfo deviceInfo; ///< Its counts are neither negative nor absurd.
    endpoint::FIR micFilter;
    std::vector<endpoint::SpeakerInfo> speakers;
    endpoint::GainInfo speakerGainInfo; ///< All zero when missing.
    std::optional<endpoint::GainInfo> stimuliGainInfo;
    endpoint::StimuliInfo stimuliInfo;
    endpoint::StreamingInfo streamingInfo; ///< All zero when missing.
    std::vector<unsigned> stimulusRates;

    bool useOldStimulusCalls = false;
    int defaultCascadeCount = 1; ///< For the dual-rate cells that name none.
};

/** Asks the endpoint. Throws a std::exception when a part that is not optional is missing or unusable. */
EndpointInfo updateDeviceInfo(const client::client& client);

} // namespace kio::driver
