#pragma once

#include "toolbox/Impulses.h"

namespace kavritoolbox
{
/** The magnitude or power spectrum of an impulse, linear or in dB (of the value plus 1e-9), without normalisation.

    The bins run from 0 Hz to half the rate. There are at least 5, and the impulse has from 5 to 2 binCount - 2 samples.
*/
ERR_CODE imp2Spectrum(std::span<const float> impulse, Vector<float>& out, int binCount, bool toDb, bool power);

/** The mean power spectrum of equally long impulses, or its square root when power is false; sizes as above. */
ERR_CODE impsPowerSpectrum(ImpulseSet impulses, Vector<float>& out, int binCount, bool power);
} // namespace kavritoolbox
