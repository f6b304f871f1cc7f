#pragma once

#include "dsp/analysis/Signals.h"
#include "model/KavriDocument.h"

/** A copy of what one channel measured like at every position, for a job to work on without the document's lock. */
struct ChannelResponses
{
    /** Throws ToolboxFailure when the channel has no response at all. */
    ChannelResponses(const kavri::KavriDocument& document, unsigned channel);

    /** Cut to the length of the shortest, in the order of `positions`. */
    std::vector<analysis::Samples> impulses;
    std::vector<unsigned> positions;
    unsigned sampleRate = 0;
};
