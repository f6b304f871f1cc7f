#pragma once

#include <chrono>

// What juce::StreamingSocket and juce::DatagramSocket lack. Both functions take their getRawSocketHandle().
namespace kavri::ipc
{

/** Ends all traffic and wakes every thread that waits on the socket.

    Unlike closing, this leaves the handle valid, so those threads cannot stray onto a socket that reuses its number.
*/
void interruptSocket(int handle);

/** Writes until all is sent, the socket fails or the peer has taken nothing for `stallTimeout`; answers the count.

    A peer that has gone raises no SIGPIPE.
*/
int writeFully(int handle, const void* data, int size, std::chrono::milliseconds stallTimeout);

} // namespace kavri::ipc
