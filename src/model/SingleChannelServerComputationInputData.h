#pragma once

#include "toolbox/ExcessPhaseZero.h"

namespace kavritoolbox
{

/** One channel's request to the design server: all that it needs to make the time-correction FIRs. */
struct SingleChannelServerComputationInputData
{
    std::vector<unsigned> desiredSampleRates;
    ZeroList excessPhaseZeros;
    bool reverseSign = false;

    /** The rate at which the zeros were found, in Hz. */
    unsigned sampleRate = 0;

    float filterLengthMs = 0;
    float winLengthMs = 0;
    float magnDistThreshold = 0;
    bool isValid = false;

    bool operator==(const SingleChannelServerComputationInputData&) const = default;
};

} // namespace kavritoolbox
