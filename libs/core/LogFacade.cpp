#include "LogFacade.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace kavri::log
{

namespace
{

constexpr int maxMessageLength = 998;

struct Registry
{
    std::mutex mutex;
    std::vector<Logger*> sinks;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

Logger::Logger()
{
    const std::scoped_lock locked(registry().mutex);
    registry().sinks.push_back(this);
}

Logger::~Logger()
{
    const std::scoped_lock locked(registry().mutex);
    std::erase(registry().sinks, this);
}

void dispatch(const LogRecord& record)
{
    const std::scoped_lock locked(registry().mutex);
    for (auto* sink : registry().sinks)
        sink->log(record);
}

void logf(int level, const char* file, int line, const char* function, const char* format, ...)
{
    char message[maxMessageLength + 1] = {};
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);

    if (length < 0 || length > maxMessageLength)
        dispatch({warning, file, line, function, "Failed to construct log message [phase 1])!"});
    dispatch({level, file, line, function, message});
}

} // namespace kavri::log
