#pragma once

#include "model/KavriDocument.h"
#include "model/hub/ChannelViewData.h"
#include "model/hub/MeasurementViewData.h"

/** The steps from a project to the data hub's records. The caller holds the document's lock. */
namespace kavri
{

MeasurementViewData describeMeasurement(const KavriDocument& document, unsigned id);

/** The channel's name, flag and target, still without curves. */
ChannelViewData describeChannel(const KavriDocument& document, unsigned channel);

void renewCurves(ChannelViewData& record, KavriDocument& document, unsigned sampleRate);

} // namespace kavri
