/*
 * Sends messages through the logging macros and the toolbox and checks which of them reach the
 * file or a logger. Each file test prepares the level setting first, then logOfOneRun starts with
 * a new file and returns its text.
 */
#include "core/Log.h"
#include "core/LogFile.h"
#include "support/ScopedConfiguration.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace
{

std::string logOfOneRun()
{
    LogFile::getFile().deleteFile();
    // The threshold outlives a test, so a level left by an earlier run is replaced here.
    kavri::log::threshold = kavri::log::info;

    const LibLogMapper mapper;
    LogFile file;
    file.applyLogLevel();
    KAVRI_LOG(debug, "own debug");
    KAVRI_LOGF(info, "library %s", "info");
    KAVRI_LOGF(error, "library %s", "error");
    ktb_log_error(nullptr, "toolbox %d", 7);
    return LogFile::getFile().loadFileAsString().toStdString();
}

} // namespace

TEST(Log, TheFirstRunStoresItsLevelAndKeepsOnlyErrors)
{
    settings::logLevel.remove();
    // The expression has to match the whole file, which also proves that "own debug" and "library
    // info" are absent.
    EXPECT_THAT(logOfOneRun(), testing::MatchesRegex("\\[[0-9-]{10} [0-9:.]{12}\\] Starting up...\n"
                                                     "\\[[0-9:.]{12}; [0-9]+\\] INFO : LogLevel = 'ERROR'\n"
                                                     "[^\n]*ERROR:  library error\n"
                                                     "[^\n]*ERROR: toolbox 7\n"));
    EXPECT_EQ(settings::logLevel.get(), "ERROR");
}

TEST(Log, ANameThatOnlyTheFacadeKnowsLeavesTheFileUnfiltered)
{
    const test::ScopedSetting level(settings::logLevel, "warning");
    // The file does not know "warning" and filters nothing, while the facade does and drops
    // "library info".
    EXPECT_THAT(logOfOneRun(), AllOf(HasSubstr("'NOTSET'"), HasSubstr("own debug"), Not(HasSubstr("library info"))));
}

TEST(Log, AnOverlongMessageIsAnnouncedAndCut)
{
    // Never passed on: constructing a Logger is enough to receive records.
    struct Sink : kavri::log::Logger
    {
        void log(const kavri::log::LogRecord& record) override { messages.push_back(record.message); }
        std::vector<std::string> messages;
    } sink;

    // 998 characters fit. One more brings an announcement, then the message without its "y".
    const std::string longest(998, 'x');
    KAVRI_LOGF(fatal, "%s", longest.c_str());
    KAVRI_LOGF(fatal, "%sy", longest.c_str());
    EXPECT_THAT(sink.messages, testing::ElementsAre(longest, HasSubstr("Failed to construct"), longest));
}
