#pragma once

#include "filter_sets/FIIRBlock.h"
#include "filter_sets/topology/IFIRSource.h"

namespace kavri::topology
{

/** A source that also holds its filters as they were designed: taps and sections. */
class IFIIRSource : public IFIRSource
{
public:
    /** The block of exactly this rate, 0 meaning the source's default. It is never resampled: empty when absent. */
    virtual FIIRBlock getFIIR(unsigned index, int sampleRate) const = 0;
};

} // namespace kavri::topology
