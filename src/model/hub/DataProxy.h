#pragma once

#include "core/ExecuteFunctionMessageHandler.h"
#include "core/Singleton.h"
#include "model/hub/ChannelViewData.h"
#include "model/hub/GroupsHolder.h"
#include "model/hub/MeasurementsHolder.h"

#include <boost/signals2/signal.hpp>

/** The data hub: turns the current project into curves that are ready to draw, and tells the views when they change.

    It knows neither the design pipeline nor the workflow; the controller connects them to its two handlers and its
    signals. The handlers are safe on any thread, all else belongs to the message thread.
*/
class DataProxy : public Kavri::Singleton<DataProxy>,
                  public utility::ExecuteFunctionMessageHandler,
                  public MeasurementsHolder,
                  public GroupsHolder
{
public:
    /** Rebuilds every record, then raises channelDataUpdated for each channel of the project. A project without
        measurements leaves no records and raises noMeasurements instead.
    */
    void onChannelsUpdated();

    /** Renews one channel's curves, or adds its record if the project has data for it. Raises nothing. */
    void onChannelDataUpdated(unsigned channel);

    /** These post the two operations above to the message thread. */
    void channelsUpdatedHandler();
    void channelDataUpdatedHandler(unsigned channel);

    /** Goes back to the groups of the project's speaker system, which get their defaults if there are none. */
    void rebuildGroups();

    /** Drops all records and groups. */
    void clearChannels();

    /** One record for each channel that has data, so an index is not a channel number. */
    const std::vector<std::shared_ptr<ChannelViewData>>& getChannels() const { return channels; }

    /** A channel's record, or null. */
    std::shared_ptr<ChannelViewData> findChannel(unsigned channel) const;

    /** Stores a target in the channel's record, if there is one, but not in the project. A change makes the channel's
        filters invalid.
    */
    void setChannelTarget(unsigned channel, const kavritoolbox::targetParamS& target);

    /** Commits an edited target to the project and the record, if there is one. An edit never changes the crossover:
        `target` takes over the one that the project holds.
    */
    void updateChannelTarget(unsigned channel, kavritoolbox::targetParamS& target);

    /** The project's play rate at the last refresh. */
    unsigned getPlaySampleRate() const { return playSampleRate; }

    /** Set whenever a channel was updated; the view that follows it clears it. */
    bool channelDataChanged = false;

    boost::signals2::signal<void(unsigned channel)> channelDataUpdated;

    /** A refresh found nothing measured: the workflow goes back to the measurement step. */
    boost::signals2::signal<void()> noMeasurements;

    /** For the views to raise among themselves; the hub does not. */
    boost::signals2::signal<void()> channelsUpdated;

    /** Whoever installs a loaded project raises the first before it rebuilds the hub, and the second afterwards. */
    boost::signals2::signal<void()> dataReset;
    boost::signals2::signal<void()> dataRefreshed;

private:
    friend Singleton;
    DataProxy() = default;

    /** Returns the project's channel count. */
    unsigned rebuildRecords();

    unsigned playSampleRate = 0;
    std::vector<std::shared_ptr<ChannelViewData>> channels;
};
