// JUCE's web view waits for its child process by polling in a loop without ever sleeping, which keeps a core busy for
// as long as the view exists. The linker routes poll() through here (--wrap), so that this one thread sleeps instead.
// It is woken by the child, or through its control pipe when it is to end.

#include <juce_core/juce_core.h>

#include <poll.h>

namespace
{
constexpr int noTimeout = -1;

bool isWebViewThread()
{
    const auto* thread = juce::Thread::getCurrentThread();
    return thread != nullptr && thread->getThreadName() == "Webview";
}
} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names
extern "C" int __real_poll(pollfd* descriptors, nfds_t count, int timeoutMs);

extern "C" int __wrap_poll(pollfd* descriptors, nfds_t count, int timeoutMs)
{
    return __real_poll(descriptors, count, timeoutMs == 0 && isWebViewThread() ? noTimeout : timeoutMs);
}
// NOLINTEND(bugprone-reserved-identifier)
