#include "Log.h"

#include <log4cplus/logger.h>

#include <cstdarg>
#include <cstdio>

namespace kavri::log
{

namespace
{

constexpr log4cplus::LogLevel fileLevels[] = {log4cplus::TRACE_LOG_LEVEL, log4cplus::DEBUG_LOG_LEVEL,
                                              log4cplus::INFO_LOG_LEVEL,  log4cplus::WARN_LOG_LEVEL,
                                              log4cplus::ERROR_LOG_LEVEL, log4cplus::FATAL_LOG_LEVEL};

} // namespace

bool accepts(Level level)
{
    auto root = log4cplus::Logger::getRoot();
    return level >= trace && level < off && root.isEnabledFor(fileLevels[level]) && !root.getAllAppenders().empty();
}

void write(Level level, const std::string& text, const char* file, int line)
{
    if (accepts(level))
        log4cplus::Logger::getRoot().forcedLog(fileLevels[level], text, file, line);
}

} // namespace kavri::log

void LibLogMapper::log(const kavri::log::LogRecord& record)
{
    kavri::log::write(static_cast<kavri::log::Level>(record.level), record.message.empty() ? "" : " " + record.message,
                      __FILE__, __LINE__);
}

void ktb_log_error(void*, const char* format, ...)
{
    char message[1000] = {};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);

    KAVRI_LOG(error, message);
}
