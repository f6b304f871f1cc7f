#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

/** How a library logs without knowing the log file: it submits records, and every registered sink receives them. */
namespace kavri::log
{

enum Level : int
{
    trace,
    debug,
    info,
    warning,
    error,
    fatal,
    off
};

struct LogRecord
{
    int level = info;
    std::string file;
    int line = 0;
    std::string function;
    std::string message;
    std::chrono::system_clock::time_point time = std::chrono::system_clock::now();
    std::thread::id thread = std::this_thread::get_id();
};

/** Callers submit only records of this level and above. */
inline std::atomic<int> threshold{info};

/** A sink, registered for as long as it lives. Create and destroy it while no other thread logs. */
class Logger
{
public:
    Logger();
    virtual ~Logger();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    /** Called on the logging thread under the registry's lock, so it must not submit records itself. */
    virtual void log(const LogRecord& record) = 0;
};

/** Hands the record to the sinks in the order of their registration. */
void dispatch(const LogRecord& record);

/** Submits a message of at most 998 characters. Text from outside goes in as an argument, never as the format. */
[[gnu::format(printf, 5, 6)]] void logf(int level, const char* file, int line, const char* function, const char* format,
                                        ...);

} // namespace kavri::log

/** KAVRI_LOGF(warning, "No answer from %s", host) */
#define KAVRI_LOGF(level, ...)                                                                                         \
    do                                                                                                                 \
    {                                                                                                                  \
        if (::kavri::log::level >= ::kavri::log::threshold)                                                            \
            ::kavri::log::logf(::kavri::log::level, __FILE__, __LINE__, __func__, __VA_ARGS__);                        \
    } while (false)
