#include "Sockets.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace kavri::ipc
{
namespace
{
bool waitUntilWritable(int handle, std::chrono::milliseconds timeout)
{
    pollfd request{handle, POLLOUT, 0};
    const int ready = ::poll(&request, 1, static_cast<int>(timeout.count()));
    return ready > 0 || (ready < 0 && errno == EINTR);
}
} // namespace

void interruptSocket(int handle)
{
    if (handle >= 0)
        ::shutdown(handle, SHUT_RDWR);
}

int writeFully(int handle, const void* data, int size, std::chrono::milliseconds stallTimeout)
{
    int written = 0;
    while (written < size)
    {
        const auto count = ::send(handle, static_cast<const char*>(data) + written,
                                  static_cast<std::size_t>(size - written), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0)
            written += static_cast<int>(count);
        else if ((errno != EAGAIN && errno != EINTR) || !waitUntilWritable(handle, stallTimeout))
            break;
    }
    return written;
}

} // namespace kavri::ipc
