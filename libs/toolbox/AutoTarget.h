#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/TargetParams.h"

#include <map>
#include <span>

namespace kavritoolbox
{
/** Proposes a gently falling target for each channel of a group, between limits that all of them share.

    @param targets       must hold as many entries as spectra; they are replaced, and a failure empties the map
    @param spectra       smoothed levels in dB from 0 Hz to half the rate, with the pass band near 0 dB
    @param maxFrequency  when positive, a group of one or two channels ends in the octave below it (Hz)
*/
ERR_CODE createAutoTarget(std::map<unsigned, targetParamS>& targets,
                          const std::map<unsigned, std::span<const float>>& spectra, int sampleRate,
                          float maxFrequency);
} // namespace kavritoolbox
