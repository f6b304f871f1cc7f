#pragma once

#include "model/KavriDocument.h"

using ChannelRecord = kavri::KavriDocument::target_info_type;

/** Creates or replaces a channel's record. The project counts as modified only when that changes something. */
void storeChannelRecord(kavri::KavriDocument& document, unsigned channel, const ChannelRecord& record);

/** Asks whether the project's measurements may go. */
bool confirmChannelConfigurationChange();

/** Discards the current project's measurements and channel records, and closes the steps that need them. */
void clearCurrentDocument();
