#pragma once

#include "Requester.h"

namespace kavriio
{

/** What a device tells of itself when it is opened. The unit has at least one device. */
struct DeviceDescription
{
    Unit unit;
    TopologyInfo topologyInfo;
    StimulusInfo stimulusInfo;
};

/** Settles the dispatcher's message limit and asks for the description. Logs why when there is none. */
std::optional<DeviceDescription> shakeHands(Dispatcher& dispatcher);

/** Some devices only describe the stimuli of the rate at which they run, so this is also asked later. */
Reply<StimulusInfo> askForStimuli(Requester& requester);

} // namespace kavriio
