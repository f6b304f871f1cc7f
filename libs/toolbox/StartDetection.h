#pragma once

#include "toolbox/ErrorCode.h"

#include <map>
#include <span>

namespace kavritoolbox
{
/** Where to look for the repetitions of a stimulus in a recording. All lengths are in samples. */
struct SegmentLayout
{
    unsigned segmentLength = 0; ///< How much of the recording is searched for each repetition
    int correlationLength = 0;  ///< The latest start within a segment; at most period
    int margin = 0;             ///< How far ahead of the onset a start is placed
    unsigned period = 0;        ///< Segments begin period * periodMultiplier apart
    unsigned periodMultiplier = 1;
    unsigned segmentCount = 1;
};

/** Finds the sample at which each repetition of the stimulus starts, keyed by segment. Rumble is ignored. */
ERR_CODE detectDataStartIndicesInRec(std::span<const float> recording, std::span<const float> stimulus,
                                     const SegmentLayout& layout, int sampleRate, std::map<unsigned, int>& starts);
} // namespace kavritoolbox
