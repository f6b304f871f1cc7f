#pragma once

#include "Faults.h"
#include "Front.h"
#include "Processor.h"

#include "ssdp_responder/DescriptionServer.h"
#include "ssdp_responder/Responder.h"

namespace virtual_device
{

/** An audio processor with loudspeakers and a microphone in a room, which is on the network for as long as it lives.

    @code
    VirtualDevice device({.protocol = Protocol::oldRpc, .speed = 20});
    device.faults.inject(Step::loadData, Fault::disconnect);
    @endcode
*/
class VirtualDevice
{
public:
    /** Throws a std::exception, with a text for the user, when it cannot be what the options ask for. */
    explicit VirtualDevice(Options options = {});

    std::uint16_t port() const { return front->port(); }

    /** Makes a scan with these device settings open this device at once, without a search. */
    void writeAddressTo(juce::PropertySet& deviceSettings) const;

    Processor processor;
    Faults faults;

private:
    void announce();

    std::unique_ptr<Front> front;
    std::optional<ssdp_responder::DescriptionServer> descriptionServer;
    std::optional<ssdp_responder::Responder> responder;
};

} // namespace virtual_device
