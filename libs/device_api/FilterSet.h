#pragma once

#include "Filter.h"

namespace tonvale_io
{

/** The filters of one project as a device holds them in a slot. The device owns the set, and the set its filters. */
class FilterSet
{
public:
    virtual ~FilterSet() = default;

    /** UTF-8; may be null. */
    virtual const char* getName() const = 0;

    /** UTF-8; may be null. */
    virtual const char* getTechnology() const = 0;

    /** False past the last filter. Otherwise the filter is written to `filter`, unless that is null. */
    virtual bool getFilter(unsigned index, Filter** filter) = 0;
};

} // namespace tonvale_io
