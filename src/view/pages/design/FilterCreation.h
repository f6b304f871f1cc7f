#pragma once

#include "dsp/jobs/FilterExportJob.h"

/** What the "Optimize" button does. Message thread only. */
class FilterCreation final : public utility::MessageListenerHandler<FilterExportMessage>
{
public:
    /** Stamps the project with the time, and has its stale filters designed if it is measured well enough. In editions
        with direct export the filters then go into the device's first slot, and a box tells how that went.
    */
    void createFilters();

private:
    /** Null unless this edition exports directly and there is a device. */
    std::unique_ptr<DspJobBase> prepareExport();

    void handleTypedMessage(const FilterExportMessage& message) override;
};
