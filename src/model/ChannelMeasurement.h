#pragma once

#include "toolbox/ErrorCode.h"
#include "toolbox/Vector.h"

namespace kavri
{

/** What one loudspeaker measured like at one position. A channel that failed has empty curves and an error. */
struct ChannelMeasurement
{
    kavritoolbox::Vector<float> impresp;

    /** The smoothed power spectrum in dB, from 0 Hz to half the sample rate. */
    kavritoolbox::Vector<float> spectrum;

    /** The factor by which the response was scaled. */
    float gain = 1.0f;

    /** When the direct sound arrived, in samples. */
    int delay = 0;

    /** The sample rate in Hz. */
    unsigned sr = 0;

    /** The two curves as quick validation predicts them with the filter in place. */
    kavritoolbox::Vector<float> qvimpresp;
    kavritoolbox::Vector<float> qvspectrum;

    /** Not saved. */
    ERR_CODE error{};
};

} // namespace kavri
