#pragma once

#include "Device.h"

namespace tonvale_io
{

/** A Device whose long operations report their progress and can be stopped. */
class Device2 : public Device
{
public:
    virtual EResult loadFilterSetFromXMLWithProgress(unsigned slot, const char* document, unsigned length,
                                                     IProgressCallback* progress) = 0;
    virtual bool discardFilterSetWithProgress(FilterSet* filterSet, IProgressCallback* progress) = 0;
    virtual EResult getSerialNumber(char* text, unsigned size) = 0;
};

} // namespace tonvale_io
