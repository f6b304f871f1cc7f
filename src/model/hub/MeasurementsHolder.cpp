/*
 * Keeps the records in a map ordered by id, which makes the listed ids ascending and lets a lookup
 * return a pointer into the map instead of a copy.
 */
#include "model/hub/MeasurementsHolder.h"

#include "model/MapKeys.h"

#include <algorithm>

std::vector<unsigned> MeasurementsHolder::getIds() const
{
    return kavri::keysOf(records);
}

const MeasurementViewData* MeasurementsHolder::findMeasurement(unsigned id) const
{
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

int MeasurementsHolder::indexOfChannelName(const MeasurementViewData& record, const juce::String& name)
{
    const auto found = std::ranges::find(record.names, name.toStdString());
    return found == record.names.end() ? -1 : static_cast<int>(found - record.names.begin());
}

void MeasurementsHolder::add(MeasurementViewData record)
{
    const auto id = record.id;
    // Adding an id that is already present overwrites that record.
    records.insert_or_assign(id, std::move(record));
}
