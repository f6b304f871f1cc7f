/*
 * Judges how far a project's filter design has come and invalidates what no longer holds. A
 * channel's serverInputData says what its time correction was prepared for; chooseDesignEntry
 * compares that with the project's present rates and filter length, while exchangeMeasurement and
 * forgetDesign reset it when measurements change. Functions here call each other with the
 * document's lock already held, which works because the same thread can enter a
 * juce::CriticalSection again.
 */
#include "DesignState.h"

#include "FilterSizes.h"

#include "audio/AudioManager.h"
#include "core/Features.h"
#include "core/SettingKeys.h"

using kavri::KavriDocument;

DesignEntry chooseDesignEntry(KavriDocument& document)
{
    const juce::ScopedLock locked(document.lock);
    const auto rates = document.getProcessingSampleRates();
    const float lengthMs = timeCorrectionLengthMs(document);

    bool filtersPresent = true, prepared = true, consistent = true;
    for (const unsigned channel : allChannels(document))
    {
        const auto filters = document.getChannelFilters(channel);
        const auto& request = filters->serverInputData;
        const auto hasFir = [&](unsigned rate)
        { return filters->findFilters(rate) != nullptr && !filters->findFilters(rate)->timeCorrFIR.empty(); };

        // Another device may have fewer taps than the time correction was designed for.
        const bool fits = request.filterLengthMs <= lengthMs;
        // A channel counts as done only with a time correction FIR at every rate, and one
        // unfinished channel turns the flag off for the whole project.
        filtersPresent &= fits && std::ranges::all_of(rates, hasFir);
        prepared &= request.isValid;
        consistent &= fits && request.sampleRate == document.srPlay && request.desiredSampleRates == rates;
    }

    if (!consistent)
        for (const unsigned channel : allChannels(document))
            document.getChannelFilters(channel)->serverInputData.isValid = false;

    // Existing FIRs win over an outdated request. If the rates shrink from 44100, 48000 and 96000
    // to the first two, the requests become invalid, yet each remaining rate has its FIR and the
    // magnitude correction comes next.
    if (filtersPresent)
        return DesignEntry::magnitudeCorrection;
    return prepared && consistent ? DesignEntry::finalisation : DesignEntry::timeCorrection;
}

std::optional<juce::String> findMissingMeasurements(const KavriDocument& document)
{
    constexpr unsigned sweetSpot = 0;
    const auto positions = document.getMeasurementIds();
    if (std::ssize(positions) < settings::minNumberOfMeasurements.get())
        return "The required number of measurements must have been completed in order to begin optimization! Press "
               "OK to continue.";
    // The binary search needs the ids in ascending order.
    if (!std::ranges::binary_search(positions, sweetSpot))
        return "The first measurement (in the sweet spot / exact center of listening area) must have been completed in "
               "order to begin optimization! Press OK to continue.";
    return std::nullopt;
}

std::vector<unsigned> allChannels(const KavriDocument& document)
{
    const juce::ScopedLock locked(document.lock);
    std::vector<unsigned> channels(document.channels);
    std::iota(channels.begin(), channels.end(), 0u);
    return channels;
}

std::vector<unsigned> channelsWithStaleFilters(KavriDocument& document)
{
    const juce::ScopedLock locked(document.lock);
    auto channels = allChannels(document);
    std::erase_if(channels, [&](unsigned channel) { return document.getChannelFilters(channel)->valid; });
    return channels;
}

void setFiltersValid(KavriDocument& document, bool valid)
{
    const juce::ScopedLock locked(document.lock);
    for (const unsigned channel : allChannels(document))
        document.set(document.getChannelFilters(channel)->valid, valid);
}

kavri::MultiChannelMeasurement::Ptr exchangeMeasurement(KavriDocument& document, unsigned position,
                                                        kavri::MultiChannelMeasurement::Ptr measurement)
{
    const juce::ScopedLock locked(document.lock);
    document.modified = true;

    // The old entry is taken out first, so a null measurement leaves the position empty, while the
    // return value hands the old one back.
    const auto previous = document.measurements.extract(position);
    if (measurement != nullptr)
        document.measurements[position] = std::move(measurement);

    // Averages run over all positions, so a change at one outdates the design of every channel.
    // The channel data goes only with the last measurement, as it also holds the user's gain and
    // delay.
    for (const unsigned channel : allChannels(document))
    {
        forgetDesign(document, channel);
        if (document.measurements.empty())
            document.removeChannelData(channel);
    }
    return previous ? previous.mapped() : nullptr;
}

void forgetDesign(KavriDocument& document, unsigned channel)
{
    const juce::ScopedLock locked(document.lock);
    const auto filters = document.getChannelFilters(channel);
    filters->valid = false;
    // With this off, chooseDesignEntry can no longer choose finalisation for the project.
    filters->serverInputData.isValid = false;
    filters->filters.clear();

    if (const auto data = document.findChannelData(channel))
    {
        data->avgQVImpResp.clear();
        data->avgQVSpectrum.clear();
    }
    // The measured responses stay; only the curves predicted from them go.
    for (const auto& [position, measurement] : document.measurements)
    {
        if (auto* result = measurement->findChannelMeasurement(channel))
        {
            result->qvimpresp.clear();
            result->qvspectrum.clear();
        }
    }
}

std::vector<unsigned> syncFilterSampleRatesWithDevice(KavriDocument& document)
{
    // Without a device, or with the toggle off, the project keeps the rates it has.
    if (const auto device = AudioManager::getInstance()->getCurrentDevice();
        features::targetToggle.get() && device.hasDevice())
    {
        auto rates = getStandardSampleRates();
        std::erase_if(rates, [&](unsigned rate) { return device.lacksSampleRate(rate); });
        document.set(document.filterSampleRates, rates);
    }

    const juce::ScopedLock locked(document.lock);
    return document.filterSampleRates;
}
