#pragma once

#include <chrono>
#include <functional>

namespace test
{

/** Long enough for a sanitizer build on a busy machine; only a failing test waits this long. */
inline constexpr std::chrono::milliseconds patience{30'000};

#if defined(__SANITIZE_THREAD__)
inline constexpr int sanitizerSlowdown = 10;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr int sanitizerSlowdown = 3;
#else
inline constexpr int sanitizerSlowdown = 1;
#endif

/** A time-out that a test lets run out on purpose, while every call before it must still beat it. The sanitizers slow
    those calls down, so it grows with them.
*/
constexpr std::chrono::milliseconds slowedDown(std::chrono::milliseconds plain)
{
    return plain * sanitizerSlowdown;
}

/** Delivers messages until the condition holds. False when it still does not after the time-out. */
[[nodiscard]] bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = patience);

/** Delivers the messages posted so far, and those that they post in turn, a few rounds deep. */
void deliverMessages();

/** Delivers messages for a fixed time, to show that something does not happen. */
void runFor(std::chrono::milliseconds duration);

} // namespace test
