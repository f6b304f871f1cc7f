#pragma once

#include <juce_core/juce_core.h>

/** "tonvale.log" in the Logs folder. Lines reach it for as long as this object lives. */
class LogFile
{
public:
    /** Opens the file for appending and writes the run's first line. Every level passes until applyLogLevel. */
    LogFile();
    ~LogFile();

    static juce::File getFile();

    /** Applies the setting "LogLevel" to the file and to the facade's threshold, storing the default first. */
    void applyLogLevel();

    JUCE_DECLARE_NON_COPYABLE(LogFile)
};
