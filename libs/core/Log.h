#pragma once

#include "LogFacade.h"

#include <locale>
#include <sstream>

namespace kavri::log
{

/** Whether the log file takes lines of this level. False until the file is open. */
bool accepts(Level level);

/** Writes one line to the log file. Any thread. */
void write(Level level, const std::string& text, const char* file, int line);

} // namespace kavri::log

/** KAVRI_LOG(info, "Found " << count << " devices"). The text is only built when the log takes it. */
#define KAVRI_LOG(level, text)                                                                                         \
    do                                                                                                                 \
    {                                                                                                                  \
        if (::kavri::log::accepts(::kavri::log::level))                                                                \
        {                                                                                                              \
            std::ostringstream logLine;                                                                                \
            logLine.imbue(std::locale::classic());                                                                     \
            logLine << text; /* NOLINT(bugprone-macro-parentheses) */                                                  \
            ::kavri::log::write(::kavri::log::level, logLine.str(), __FILE__, __LINE__);                               \
        }                                                                                                              \
    } while (false)

/** The sink that writes the facade's records to the log file. */
class LibLogMapper final : public kavri::log::Logger
{
public:
    void log(const kavri::log::LogRecord& record) override;
};

/** The toolbox's error function: one line at error level. The context is not used. */
[[gnu::format(printf, 2, 3)]] void ktb_log_error(void* context, const char* format, ...);
