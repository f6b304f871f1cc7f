#pragma once

#include "toolbox/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kavritoolbox
{
struct targetBreakPointS
{
    float freq = 0; ///< Hz
    float gain = 0; ///< dB

    bool operator==(const targetBreakPointS&) const = default;
};

/** What a corrected loudspeaker should measure like. */
struct targetParamS
{
    /** The inner points of the curve, rising in frequency. The design reads these. */
    std::vector<targetBreakPointS> tgtBreakPoints;

    /** The same curve with its end points at the two limits, as the editor last committed it. */
    std::vector<targetBreakPointS> curveBreakPoints;

    float tilt_per_oct = 0; ///< dB
    std::int32_t specStartMode = 0;
    std::int32_t specEndMode = 0;

    /** The roll-offs: each is a Butterworth filter of half the order, applied twice, with its corner in Hz. */
    bool HPSlopeOn = false;
    bool LPSlopeOn = false;
    float f_HP = 0;
    float f_LP = 0;
    std::int32_t HPorder = 0;
    std::int32_t LPorder = 0;
    std::int32_t type_LP = 0;
    std::int32_t type_HP = 0;

    /** Nothing is corrected outside these. */
    float lowLimitHz = 0;
    float highLimitHz = 0;

    bool operator==(const targetParamS&) const = default;
};

/** Whether a curve, such as a microphone's calibration, is plausible: at least 8 points of strictly rising frequency
    from at most 5 kHz to between 10 and 192 kHz, with gains of -200 to 100 dB that are not all below -100 dB. */
bool checkBreakpoints(std::span<const targetBreakPointS> points);

/** Flattens a target to f_LP, f_HP, both limits, LPorder, HPorder, LPSlopeOn, HPSlopeOn and then the frequency and
    gain of each of its curveBreakPoints. An empty output is allocated; one of another size is left alone. */
void packTargetParams(Vector<float>& out, const targetParamS& params);
} // namespace kavritoolbox
