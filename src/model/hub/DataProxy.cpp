/*
 * Keeps a record of drawable curves per channel and refreshes it from the current project. A full
 * refresh rebuilds the records and then signals each channel; a single-channel refresh only renews
 * or adds one record. Target edits go the other way, through updateChannelTarget() to the project
 * and then to the record. The project is read and changed under its lock, while the signals go out
 * after rebuildRecords() has released it.
 */
#include "model/hub/DataProxy.h"

#include "model/KavriFileManager.h"
#include "model/Targets.h"
#include "model/hub/ViewRecords.h"

void DataProxy::onChannelsUpdated()
{
    const auto channelCount = rebuildRecords();
    if (getIds().empty())
    {
        noMeasurements();
        return;
    }

    // Covers the project's whole range of channel numbers, so a listener may be told of one that
    // has no record.
    for (unsigned channel = 0; channel < channelCount; ++channel)
        channelDataUpdated(channel);
}

unsigned DataProxy::rebuildRecords()
{
    const auto document = kavri::currentDocument();
    const juce::ScopedLock guard(document->lock);

    playSampleRate = document->srPlay;
    MeasurementsHolder::clear();
    channels.clear();

    for (const auto id : document->getMeasurementIds())
        add(kavri::describeMeasurement(*document, id));
    // Each call takes the document's lock again, which works because JUCE's CriticalSection is
    // re-entrant.
    if (!document->measurements.empty())
        for (unsigned channel = 0; channel < document->channels; ++channel)
            onChannelDataUpdated(channel);
    return document->channels;
}

void DataProxy::onChannelDataUpdated(unsigned channel)
{
    const auto document = kavri::currentDocument();
    const juce::ScopedLock guard(document->lock);

    // While records exist the rate is kept, so that a single renewed channel is drawn for the same
    // play rate as the others.
    if (channels.empty())
        playSampleRate = document->srPlay;

    auto record = findChannel(channel);
    if (record == nullptr && document->chdata.contains(channel))
        record = channels.emplace_back(std::make_shared<ChannelViewData>(kavri::describeChannel(*document, channel)));

    if (record != nullptr)
        kavri::renewCurves(*record, *document, playSampleRate);
    channelDataChanged = true;
}

void DataProxy::channelsUpdatedHandler()
{
    executeFunction([this] { onChannelsUpdated(); });
}

void DataProxy::channelDataUpdatedHandler(unsigned channel)
{
    executeFunction([this, channel] { onChannelDataUpdated(channel); });
}

void DataProxy::rebuildGroups()
{
    const auto document = kavri::currentDocument();
    const juce::ScopedLock guard(document->lock);

    // The defaults are written into the project itself, not only used for the view.
    if (document->systemGroups.empty())
        document->systemGroups = defaultSystemGroups(document->channels);
    arrangeGroups(document->channels, document->systemGroups);
}

void DataProxy::clearChannels()
{
    channels.clear();
    clearGroups();
    MeasurementsHolder::clear();
}

std::shared_ptr<ChannelViewData> DataProxy::findChannel(unsigned channel) const
{
    const auto found = std::ranges::find(channels, channel, &ChannelViewData::channel);
    return found == channels.end() ? nullptr : *found;
}

void DataProxy::setChannelTarget(unsigned channel, const kavritoolbox::targetParamS& target)
{
    const auto record = findChannel(channel);
    if (record == nullptr)
        return;

    // Compared before the assignment below, which would hide the change. An equal target leaves
    // the filters' validity alone.
    if (!isSameTarget(record->target, target))
    {
        const auto document = kavri::currentDocument();
        const juce::ScopedLock guard(document->lock);
        document->getChannelFilters(channel)->valid = false;
    }
    record->target = target;
}

void DataProxy::updateChannelTarget(unsigned channel, kavritoolbox::targetParamS& target)
{
    // Without a record nothing is stored, not even in the project.
    if (findChannel(channel) == nullptr)
        return;

    const auto document = kavri::currentDocument();
    const juce::ScopedLock guard(document->lock);

    if (const auto found = document->chtargets.find(channel); found != document->chtargets.end())
    {
        // A target without curve points has not been through a chart yet, whose first commit is no edit by the user.
        const auto& stored = found->second;
        if (!stored.curveBreakPoints.empty() && !isSameTarget(stored, target))
            document->getChannelFilters(channel)->valid = false;
        // Must come before both stores below: project, record and the caller's own `target` then
        // all have the project's crossover.
        kavri::copyCrossover(stored, target);
    }

    document->setChannelTarget(channel, target);
    setChannelTarget(channel, target);
}
