#include "LogFile.h"

#include "ApplicationFolders.h"
#include "Log.h"
#include "Product.h"
#include "SettingKeys.h"

#include <log4cplus/fileappender.h>
#include <log4cplus/layout.h>
#include <log4cplus/logger.h>

namespace
{

constexpr auto appenderName = "main";
constexpr auto firstLineLayout = "[%D{%Y-%m-%d %H:%M:%S.%q}] %m%n";
constexpr auto lineLayout = "[%D{%H:%M:%S.%q}; %t] %-5p: %m%n";
constexpr int backupsKept = 10;

log4cplus::SharedAppenderPtr openAppender(const juce::File& file)
{
    constexpr bool flushEveryLine = true;
    constexpr bool createFolders = false;
    constexpr bool rollOnClose = false;
    return log4cplus::SharedAppenderPtr(
        new log4cplus::DailyRollingFileAppender(file.getFullPathName().toStdString(), log4cplus::MONTHLY,
                                                flushEveryLine, backupsKept, createFolders, rollOnClose));
}

/** The facade has names of its own: "WARNING" where the log library says "WARN", and "VERBOSE". */
void applyThreshold(const juce::String& upperCaseName)
{
    using namespace kavri::log;
    static const std::map<juce::String, Level> levels{{"TRACE", trace}, {"VERBOSE", trace},   {"DEBUG", debug},
                                                      {"INFO", info},   {"WARNING", warning}, {"ERROR", error},
                                                      {"FATAL", fatal}, {"OFF", off}};
    if (const auto found = levels.find(upperCaseName); found != levels.end())
        threshold = found->second;
}

} // namespace

LogFile::LogFile()
{
    auto appender = openAppender(getFile());
    appender->setName(appenderName);
    appender->setLayout(std::make_unique<log4cplus::PatternLayout>(firstLineLayout));

    auto root = log4cplus::Logger::getRoot();
    root.addAppender(appender);
    root.setLogLevel(log4cplus::TRACE_LOG_LEVEL);
    KAVRI_LOG(info, "Starting up...");

    appender->setLayout(std::make_unique<log4cplus::PatternLayout>(lineLayout));
}

LogFile::~LogFile()
{
    log4cplus::Logger::getRoot().removeAppender(appenderName);
}

juce::File LogFile::getFile()
{
    return getApplicationFolder(FolderType::Logs).getChildFile(juce::String(product::fileName) + ".log");
}

void LogFile::applyLogLevel()
{
    if (settings::logLevel.get().isEmpty() && !getUserSettings().containsKey(settings::logLevel.key))
        settings::logLevel.set("ERROR");

    const auto name = settings::logLevel.get().toUpperCase();
    const auto& levels = log4cplus::getLogLevelManager();
    const auto level = levels.fromString(name.toStdString());
    KAVRI_LOG(info, "LogLevel = '" << levels.toString(level) << "'");

    if (level != log4cplus::NOT_SET_LOG_LEVEL)
        log4cplus::Logger::getRoot().setLogLevel(level);
    applyThreshold(name);
}
