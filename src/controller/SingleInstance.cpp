/*
 * Claims the data root by binding a local datagram socket whose name is derived from it. The
 * kernel lets one program hold the name, so two launches at the same moment cannot both be first.
 * The holder listens through JUCE's event loop; a later one sends its command line to the same
 * address and reports that it is not first.
 */
#include "SingleInstance.h"

#include "core/ApplicationFolders.h"
#include "core/Product.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

/** An abstract name, which goes with the process that bound it: a crash leaves nothing stale. */
sockaddr_un addressOfDataRoot()
{
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const auto name = product::fileName + juce::String::toHexString(getApplicationDataLocation().hashCode64());
    // The zero left at sun_path[0] makes the name abstract. The zeros after the name belong to it
    // too, which works because both programs pass the full structure size.
    name.copyToUTF8(address.sun_path + 1, sizeof address.sun_path - 1);
    return address;
}

juce::String receiveCommandLine(int descriptor)
{
    char text[4096];
    const auto length = static_cast<int>(recv(descriptor, text, sizeof text, 0));
    // An empty string still reaches the callback, so a launch counts even when its text is
    // unusable.
    const bool isText = length > 0 && juce::CharPointer_UTF8::isValidString(text, length);
    return isText ? juce::String::fromUTF8(text, length) : juce::String();
}

} // namespace

SingleInstance::SingleInstance(const juce::String& commandLine,
                               std::function<void(const juce::String&)> onAnotherLaunch)
    : descriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
{
    const auto name = addressOfDataRoot();
    const auto* address = reinterpret_cast<const sockaddr*>(&name);

    if (bind(descriptor, address, sizeof name) == 0)
    {
        juce::LinuxEventLoop::registerFdCallback(descriptor, [notify = std::move(onAnotherLaunch)](int ready)
                                                 { notify(receiveCommandLine(ready)); });
    }
    else if (errno == EADDRINUSE)
    {
        first = false;
        sendto(descriptor, commandLine.toRawUTF8(), commandLine.getNumBytesAsUTF8(), 0, address, sizeof name);
    }
}

SingleInstance::~SingleInstance()
{
    // Unregistered before closing, so that the loop never polls a closed or reused descriptor.
    juce::LinuxEventLoop::unregisterFdCallback(descriptor);
    close(descriptor);
}
