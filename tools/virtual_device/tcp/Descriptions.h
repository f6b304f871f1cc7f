#pragma once

#include "device_protocol/kavriio.pb.h"
#include "virtual_device/Processor.h"

/** What the device tells a client of the TCP protocol about itself. */
namespace virtual_device
{

kavriio::ProtocolInfo describeProtocol();
kavriio::Unit describeUnit(const Processor& processor);
kavriio::TopologyInfo describeTopologies(Topology topology);
kavriio::StimulusInfo describeStimuli(const Options& options);

} // namespace virtual_device
