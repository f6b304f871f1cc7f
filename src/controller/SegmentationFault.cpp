#include "SegmentationFault.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <string_view>

namespace
{

constexpr int maxFrames = 25;

volatile std::sig_atomic_t logDescriptor = -1;

} // namespace

void SegmentationFault::installHandler()
{
    // The first back trace loads the unwinder, which allocates and so must not happen in the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) // their own reports say more
    std::signal(SIGSEGV, onSignal);
#endif
}

void SegmentationFault::reportTo(const char* logPath)
{
    logDescriptor = open(logPath, O_WRONLY | O_APPEND | O_CLOEXEC);
}

void SegmentationFault::onSignal(int signal)
{
    constexpr std::string_view heading = "SIGSEGV\n";
    void* frames[maxFrames];
    const int count = backtrace(frames, maxFrames);

    for (const int descriptor : {STDERR_FILENO, static_cast<int>(logDescriptor)})
        if (write(descriptor, heading.data(), heading.size()) > 0)
            backtrace_symbols_fd(frames, count, descriptor);

    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
