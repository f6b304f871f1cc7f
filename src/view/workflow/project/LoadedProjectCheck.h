#pragma once

#include "audio/DeviceEntry.h"
#include "model/KavriDocument.h"

struct ProjectVerdict
{
    /** For the user, a line each. */
    juce::StringArray remarks;
    /** The project must not be installed. */
    bool fatal = false;
    /** The project's own playback device when it is running and has the outputs; otherwise an empty entry. */
    DeviceEntry playback;
};

/** Compares a project that has just been read, and that nobody else holds yet, with the devices that are present.
    Selects its devices, or writes the present ones into it where its own are missing. Message thread only.
*/
ProjectVerdict checkLoadedProject(kavri::KavriDocument& project);
