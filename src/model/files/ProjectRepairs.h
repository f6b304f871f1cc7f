#pragma once

#include "model/KavriDocument.h"

namespace kavri
{

/** How many values each spectrum of a project has. repairPlayRate infers the rate from this. */
std::size_t spectrumSizeAt(unsigned sampleRate);

/** Older projects may name another play rate than they were measured at; the length of a spectrum gives it away. */
void repairPlayRate(KavriDocument& document);

/** Puts channels that each sit alone in a group, but out of order, back in order. Real groups are left alone. */
void repairGroupOrder(ChannelGroups& groups);

} // namespace kavri
