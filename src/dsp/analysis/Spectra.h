#pragma once

#include "Signals.h"

namespace analysis
{

/** The mean power of equally long responses from 0 Hz to half the rate; smoothed unless `octaves` is 0. */
Samples meanPower(std::span<const Samples> responses, unsigned sampleRate, double octaves);

Samples powerToDb(Samples power);

/** The mean power in dB, smoothed as the charts show it. */
Samples displaySpectrum(std::span<const Samples> responses, unsigned sampleRate);

/** The sample-wise mean of equally long responses, cut as the charts show it. */
Samples displayImpulse(std::span<const Samples> responses, unsigned sampleRate);

/** A spectrum's values at frequencies in equal ratios from `lowHz` to `highHz`. */
std::vector<float> sampleBand(Signal spectrum, unsigned sampleRate, double lowHz, double highHz);

double mean(Signal values);

/** The level in dB of the part of the audible band in which a loudspeaker plays. */
double passBandLevelDb(const Samples& response, unsigned sampleRate);

std::vector<Signal> viewsOf(std::span<const Samples> responses);

} // namespace analysis
