#pragma once

#include "filter_sets/FilterSetsImpl.h"

namespace kavri::drivers
{

/** The set that a zero-terminated document describes; null when it is null or cannot be read.
    The settings must outlive the set.
*/
std::shared_ptr<FilterSetsImpl> readFilterDocument(const char* document, bool minimumPhase,
                                                   const juce::PropertySet& settings);

/** The folder of the setting "DumpPath", created if need be. Nothing when there is none, or it cannot be created. */
std::optional<juce::File> openDumpFolder(const juce::PropertySet& settings);

/** Leaves the document as "filter.xml" in the dump folder, with CR LF line ends. Failure is silent. */
void dumpFilterDocument(const char* document, const juce::PropertySet& settings);

} // namespace kavri::drivers
