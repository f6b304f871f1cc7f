#pragma once

#include "audio/DeviceEntry.h"
#include "model/KavriDocument.h"

/** Makes a checked project the current one, gives its attenuations to `playback` unless that entry is empty, and
    opens the steps for which it holds data. Message thread only.
*/
void installProject(const kavri::KavriDocument::Ptr& project, const DeviceEntry& playback);
