#pragma once

#include "model/hub/MeasurementViewData.h"

#include <map>

/** The data hub's records of the measured positions. */
class MeasurementsHolder
{
public:
    /** Ascending. */
    std::vector<unsigned> getIds() const;

    /** Null for an unknown id; valid until the hub's next refresh. */
    const MeasurementViewData* findMeasurement(unsigned id) const;

    /** The index of a channel in the record's lists, or -1. Letter case matters. */
    static int indexOfChannelName(const MeasurementViewData& record, const juce::String& name);

protected:
    void add(MeasurementViewData record);
    void clear() { records.clear(); }

private:
    std::map<unsigned, MeasurementViewData> records;
};
