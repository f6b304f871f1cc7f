#pragma once

#include "toolbox/Vector.h"

#include <juce_core/juce_core.h>

namespace kavri
{

/** One channel's results over all positions. Read and written under the document's lock. */
struct ChannelData : juce::ReferenceCountedObject
{
    using Ptr = juce::ReferenceCountedObjectPtr<ChannelData>;

    kavritoolbox::Vector<float> avgImpResp;
    kavritoolbox::Vector<float> avgSpectrum;

    /** The same as quick validation predicts them with the filter in place. */
    kavritoolbox::Vector<float> avgQVImpResp;
    kavritoolbox::Vector<float> avgQVSpectrum;

    /** What the calibration found. */
    float gainCorrection_dB = 0;
    float delayCorrection_ms = 0;

    /** What the user set instead. */
    float gainOverride_dB = 0;
    float delayOverride_ms = 0;
};

} // namespace kavri
