#pragma once

#include "filter_sets/reader/IFIIRCallback.h"

namespace kavri::parser::FIIR
{

enum EResult : int
{
    ok = 0,
    malformedXml = 1,
    rootMissing = 2,
    headerMissing = 3,
    firMissing = 4,
    iirMissing = 5,
    outOfMemory = 6,
    tooFewTaps = 7,
    badSections = 9,
    channelsMissing = 10,
    unknownTopology = 11,
    refusedByReceiver = 12
};

/** The root element of the documents that devices are given. */
inline constexpr const char* deviceRootName = "Kavri";

/** Walks a filter-set document (zero-terminated UTF-8) and hands its parts to the receiver.

    The first failure ends the walk, and the receiver keeps what it has got by then. Without a receiver the document is
    only checked; without a root name the first element is the root. Any thread, several at a time.
*/
EResult parse(const char* text, IFIIRCallback* receiver, const char* rootName) noexcept;

} // namespace kavri::parser::FIIR
