#pragma once

#include "virtual_device/Faults.h"
#include "virtual_device/Front.h"
#include "virtual_device/Processor.h"

namespace virtual_device
{

/** Serves the TCP protocol to any number of clients. Both arguments must outlive the front.
    Fault::disconnect only ends the connection that meets it.
*/
std::unique_ptr<Front> openTcpFront(Processor& processor, Faults& faults);

} // namespace virtual_device
