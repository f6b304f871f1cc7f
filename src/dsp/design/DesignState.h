#pragma once

#include "model/KavriDocument.h"

// What a project has and lacks on the way to its filters. Each of these takes the document's lock.

enum class DesignEntry
{
    timeCorrection,
    finalisation,
    magnitudeCorrection
};

/** The first step that is still needed. Requests that were prepared for other rates are marked invalid on the way. */
DesignEntry chooseDesignEntry(kavri::KavriDocument& document);

/** Why the project is not yet measured well enough to design its filters, or nothing when it is. */
std::optional<juce::String> findMissingMeasurements(const kavri::KavriDocument& document);

std::vector<unsigned> allChannels(const kavri::KavriDocument& document);
std::vector<unsigned> channelsWithStaleFilters(kavri::KavriDocument& document);
void setFiltersValid(kavri::KavriDocument& document, bool valid);

/** Stores a position, or with null removes it, and drops all that was designed. Returns what was there before. */
kavri::MultiChannelMeasurement::Ptr exchangeMeasurement(kavri::KavriDocument& document, unsigned position,
                                                        kavri::MultiChannelMeasurement::Ptr measurement);

/** Drops a channel's time correction and its predicted curves, which no longer match its measurements. */
void forgetDesign(kavri::KavriDocument& document, unsigned channel);

/** The project's filter rates, which in some editions are first set to those of the playback device. */
std::vector<unsigned> syncFilterSampleRatesWithDevice(kavri::KavriDocument& document);
