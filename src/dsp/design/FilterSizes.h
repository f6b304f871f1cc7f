#pragma once

#include "model/KavriDocument.h"

struct FiirSize
{
    int taps = 0;
    int sections = 0;
};

/** The size of the device's FIR-plus-IIR filters at a processing rate; nothing when the project does not know it. */
std::optional<FiirSize> fiirSizeAt(const kavri::KavriDocument& document, unsigned sampleRate);

/** The longest time correction that fits the FIR part at every rate. It is the filters' latency. */
float timeCorrectionLengthMs(const kavri::KavriDocument& document);

/** The gain and the delay that the user has asked to have built into a channel's filters; none as a rule. */
struct BuiltInTrim
{
    BuiltInTrim(const kavri::KavriDocument& document, unsigned channel);

    std::ptrdiff_t delaySamples(unsigned sampleRate) const;

    float gainDb = 0;
    float delayMs = 0;
};
