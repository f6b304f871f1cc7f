#pragma once

#include "virtual_device/Faults.h"
#include "virtual_device/Front.h"
#include "virtual_device/Processor.h"

namespace virtual_device
{

/** Serves the RPC service in the generation that the processor's options name. Both arguments must outlive the front.
    After Fault::disconnect it stays off the network.
*/
std::unique_ptr<Front> openRpcFront(Processor& processor, Faults& faults);

} // namespace virtual_device
