#pragma once

#include "dsp/analysis/Signals.h"
#include "model/SingleChannelServerComputationInputData.h"

#include <map>

using TimeCorrectionRequest = kavritoolbox::SingleChannelServerComputationInputData;
using FirsByRate = std::map<unsigned, analysis::Samples>;

/** The design server's work: for each desired rate, the FIR that undoes the request's zeros and polarity.

    Each delays by its length less one sample. Throws ToolboxFailure.
*/
FirsByRate makeTimeCorrectionFirs(const TimeCorrectionRequest& request);

/** How many taps the FIR for a rate has. */
std::size_t timeCorrectionTaps(const TimeCorrectionRequest& request, unsigned sampleRate);
