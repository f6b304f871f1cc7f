#pragma once

#include "filter_sets/FIIRBlock.h"

#include <span>

namespace kavri::parser::FIIR
{

/** The attributes of the "Tonvale" element. An absent text is null. */
struct Header
{
    const char* projectName = nullptr;
    const char* technology = nullptr;
    int channelCount = 0; ///< As declared; the reader does not compare it with the channels it finds.
    const char* creationDate = nullptr;
    const char* creator = nullptr;
    const char* creatorVersion = nullptr;
    const char* fileName = nullptr;
    const char* numberRepresentation = nullptr;
    const char* tsexp = nullptr;
};

/** The attributes of a "Channel" element, with the values of absent ones. */
struct Channel
{
    const char* name = nullptr;
    int number = 0; ///< The device's output, counted from 1.
    int subwoofer = -1;
    float gainDb = 0;
    float delayMs = 0;
    float maxFilterGainDb = 0;
    float crossoverHz = 0;
};

/** One "Coefficients" element: a channel's filter at one sample rate. */
struct Coefficients
{
    unsigned sampleRate = 0;
    bool minimumPhase = false;
    std::span<const float> taps;
    std::span<const SecondOrderSection> sections;
    const char* extra = nullptr; ///< The text of "Extra", cut to 1023 bytes; null without that element.
};

/** Receives a filter-set document in document order. Answering false ends the walk.

    Texts and arrays belong to the reader and last only for the call. An ordinal counts the channels from 0.
*/
class IFIIRCallback
{
public:
    enum Parts : unsigned
    {
        headerPart = 1,
        channelParts = 2,
        coefficientParts = 4,
        allParts = headerPart | channelParts | coefficientParts
    };

    virtual ~IFIIRCallback() = default;

    /** Asked once, before the document is read. What is not wanted is neither reported nor checked. */
    virtual unsigned wantedParts() const = 0;

    virtual bool begin(const Header& header) = 0;
    virtual bool addFilter(unsigned ordinal, const Channel& channel) = 0;
    virtual bool addCoefficients(unsigned ordinal, const Coefficients& block) = 0;
};

} // namespace kavri::parser::FIIR
