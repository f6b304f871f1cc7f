#pragma once

/** Leaves a back trace of at most 25 frames on standard error when the program crashes. */
struct SegmentationFault
{
    static void installHandler();

    /** From now on the back trace is also appended to this file. */
    static void reportTo(const char* logPath);

    /** Writes the back trace, and lets the signal end the process. */
    static void onSignal(int signal);
};
