#pragma once

#include <mutex>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace kavriio
{

/** Tells the thread sanitizer that a mutex has gone, when this goes.

    A std::mutex goes without a word to the sanitizer, which then takes a later mutex at the same stack address for the
    same one, and reports a lock order that no thread followed. Declare it right after the mutex: it goes before the
    mutex, and after every later member, which may still lock it.
*/
class MutexEnd
{
public:
    explicit MutexEnd(std::mutex& watched) : mutex(watched) {}

    ~MutexEnd()
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_mutex_destroy(&mutex, 0);
#endif
    }

    MutexEnd(const MutexEnd&) = delete;
    MutexEnd& operator=(const MutexEnd&) = delete;

private:
    [[maybe_unused]] std::mutex& mutex;
};

} // namespace kavriio
