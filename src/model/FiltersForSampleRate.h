#pragma once

#include "toolbox/FiirFilter.h"

#include <juce_core/juce_core.h>

namespace kavri
{

/** One channel's filters at one sample rate. Read and written under the document's lock. */
struct FiltersForSampleRate : juce::ReferenceCountedObject
{
    using Ptr = juce::ReferenceCountedObjectPtr<FiltersForSampleRate>;

    explicit FiltersForSampleRate(unsigned sampleRate = 0) : sr(sampleRate) {}

    /** The tap count, the section count, the taps and each section's a1, a2, b0 and b1, as little-endian 32-bit words
        in JUCE's own flavour of Base64. Empty for no filter, or one with neither taps nor sections.
    */
    static juce::String fiirToText(const kavritoolbox::FiirFilter* filter);

    /** Null for an empty text and for a damaged one. */
    static kavritoolbox::FiirFilterPtr fiirFromText(const juce::String& text);

    /** In Hz. */
    unsigned sr;

    kavritoolbox::Vector<float> timeCorrFIR;

    /** The whole correction, and its magnitude part alone. */
    kavritoolbox::Vector<float> mixedPhaseFIR;
    kavritoolbox::Vector<float> minPhaseFIR;

    /** The two converted to the device's sizes; null until then. */
    kavritoolbox::FiirFilterPtr mixedPhaseFIIR;
    kavritoolbox::FiirFilterPtr minPhaseFIIR;

    kavritoolbox::Vector<float> mixedPhaseFIIRImpResponse;
    kavritoolbox::Vector<float> mixedPhaseFIIRSpectrum;
};

} // namespace kavri
