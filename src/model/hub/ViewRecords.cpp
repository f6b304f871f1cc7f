/*
 * Turns a project document into the records that the views show. A position's record is built in
 * one go, channel by channel, so that its lists stay equally long. A channel's record takes two
 * steps: first the name, flag and target, then the curves for one sample rate, which can be
 * renewed on their own.
 */
#include "model/hub/ViewRecords.h"

#include "model/Targets.h"

namespace kavri
{
namespace
{

auto overFrequency(const kavritoolbox::Vector<float>& spectrum, unsigned sampleRate)
{
    return std::make_shared<ChannelDataContainer>(&spectrum, sampleRate, false);
}

auto overTime(const kavritoolbox::Vector<float>& response, unsigned sampleRate)
{
    return std::make_shared<ChannelDataContainer>(&response, sampleRate, true);
}

/** Stands in for what the project lacks, and so gives empty curves. */
template <typename T>
const T& orEmpty(const T* object)
{
    // Static, since the returned reference must outlive the call; one object serves all callers
    // for the same type.
    static const T empty;
    return object != nullptr ? *object : empty;
}

/** Reaches across gaps in the keys, but not to a key that is no channel of the project. */
unsigned countChannels(const MultiChannelMeasurement& measurement, unsigned projectChannels)
{
    // With keys 0 and 3 in a project of four channels the count starts at 2 and rises to 4, so
    // channel 3 keeps its place in the lists.
    auto count = static_cast<unsigned>(measurement.channels.size());
    for (const auto& [channel, result] : measurement.channels)
        if (channel < projectChannels)
            count = std::max(count, channel + 1);
    return count;
}

} // namespace

MeasurementViewData describeMeasurement(const KavriDocument& document, unsigned id)
{
    const auto& measurement = *document.measurements.at(id);
    // Held until the record is complete, because the results are read by reference throughout the
    // loop.
    const juce::ScopedLock guard(measurement.mutex);

    MeasurementViewData record;
    record.id = id;
    for (unsigned channel = 0, count = countChannels(measurement, document.channels); channel < count; ++channel)
    {
        // A channel without a result still gets its name from the document, and an entry in each
        // of the lists.
        const auto& result = orEmpty(measurement.findChannelMeasurement(channel));
        record.names.push_back(document.getChannelInfo(channel).name);
        record.spectra.push_back(overFrequency(result.spectrum, result.sr));
        record.qvSpectra.push_back(overFrequency(result.qvspectrum, result.sr));
        record.impulses.push_back(overTime(result.impresp, result.sr));
        record.qvImpulses.push_back(overTime(result.qvimpresp, result.sr));
    }
    return record;
}

ChannelViewData describeChannel(const KavriDocument& document, unsigned channel)
{
    const auto info = document.getChannelInfo(channel);
    const auto target = document.chtargets.find(channel);

    ChannelViewData record;
    record.name = info.name;
    record.channel = channel;
    record.isNoEq = info.isNoEq;
    record.target = target != document.chtargets.end() ? target->second : emptyTarget();
    return record;
}

void renewCurves(ChannelViewData& record, KavriDocument& document, unsigned sampleRate)
{
    // Only a plain reference is kept, not ownership, so the document must hold on to the data
    // while the curves are made.
    const auto& data = orEmpty(document.findChannelData(record.channel).get());
    const auto& filters = orEmpty(document.getChannelFilters(record.channel)->findFilters(sampleRate));

    record.spectrum = overFrequency(data.avgSpectrum, sampleRate);
    record.impulse = overTime(data.avgImpResp, sampleRate);
    record.filter = overFrequency(filters.mixedPhaseFIIRSpectrum, sampleRate);
    record.qvSpectrum = overFrequency(data.avgQVSpectrum, sampleRate);
    record.qvImpulse = overTime(data.avgQVImpResp, sampleRate);
}

} // namespace kavri
