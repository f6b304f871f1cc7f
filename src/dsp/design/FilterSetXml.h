#pragma once

#include "model/KavriDocument.h"

/** For buildFilterSetXml: the channels keep the numbers of their outputs. */
inline constexpr int noChannelOffset = -1;

/** The project's filters as the document that a device loads, or null when a channel lacks a rate or an output.

    @param topology   "FIIR" or "FIR"
    @param withModel  adds each channel's measured mean response; devices refuse such a document
    @param offset     moves the channels so that the lowest one lands on this output
*/
std::unique_ptr<juce::XmlElement> buildFilterSetXml(kavri::KavriDocument& document, const juce::String& topology,
                                                    bool withModel, int offset = noChannelOffset);

/** The child of such a document that holds "ProjectName" and the channels. */
inline constexpr auto filterSetHeaderTag = "Tonvale";
