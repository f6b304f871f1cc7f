/*
 * Keeps one view per data hub record and arranges the views in groups, each led by the first
 * channel in its list. Hub notices end in channelsUpdated(), which rebinds the views if they still
 * suit the records and otherwise builds them anew. Clicks, detachments and drops change the active
 * group or the group table; regroup() then brings the views' leader links into line, and
 * selectGroup() shows the active leader, lays out the buttons and stores the result in the hub and
 * the project.
 */
#include "ChannelsContainer.h"

#include "GroupEdits.h"
#include "model/KavriFileManager.h"
#include "model/hub/DataProxy.h"

#include <ranges>

namespace
{
bool isSubwoofer(unsigned channel)
{
    return kavri::currentDocument()->getChannelInfo(channel).isSubwoofer;
}

bool isLastChannel(unsigned channel)
{
    const auto document = kavri::currentDocument();
    const juce::ScopedLock locked(document->lock);
    // With eight channels this holds for channel 7. The constructor uses it to answer a run of
    // per-channel notices once, at its end.
    return channel + 1 == document->channels;
}

kavri::ChannelsContainerConfig readStoredConfig()
{
    const auto document = kavri::currentDocument();
    const juce::ScopedLock locked(document->lock);

    auto config = document->channelconfig;
    // A stored grouping that misses or repeats a channel is dropped whole. Nothing is then filed
    // in the data hub, and the hub's own groups are used.
    if (!holdsEveryChannelOnce(config.groups, document->channels))
        config.groups.clear();
    return config;
}

void fileInDataHub(const kavri::ChannelGroups& groups)
{
    for (const auto& [id, channels] : groups)
        for (const unsigned channel : channels)
            DataProxy::getInstance()->moveChannelToGroup(id, channel);
}
} // namespace

ChannelsContainer::ChannelsContainer()
{
    auto& hub = *DataProxy::getInstance();
    listConnection = hub.channelsUpdated.connect([this] { channelsUpdated(); });
    dataConnection = hub.channelDataUpdated.connect(
        [this](unsigned channel)
        {
            if (isLastChannel(channel))
                channelsUpdated();
        });
}

void ChannelsContainer::refresh()
{
    if (DataProxy::getInstance()->channelDataChanged)
        channelsUpdated();
}

void ChannelsContainer::channelsUpdated()
{
    if (viewsSuitDataHub())
        bindViews();
    else
        buildViews();

    // A measurement puts the data hub back to the speaker system's groups.
    storeGroups();
    DataProxy::getInstance()->channelDataChanged = false;
}

bool ChannelsContainer::viewsSuitDataHub() const
{
    const auto hasView = [this](const auto& record)
    {
        // A record fits if its channel has a view that accepts it; equal counts then rule out
        // views left over from channels that are gone.
        const auto* view = findChannel(record->channel);
        return view != nullptr && view->suits(*record, isSubwoofer(record->channel));
    };
    const auto& records = DataProxy::getInstance()->getChannels();
    return records.size() == views.size() && std::ranges::all_of(records, hasView);
}

void ChannelsContainer::buildViews()
{
    // The copy is taken first because regroup() and applyChartConfigs() write to the same project
    // settings further down.
    const auto stored = readStoredConfig();
    // The groups go before the views, since the layout looks up a view for each grouped channel.
    // The resized() call below thus finds no groups and just places the charts.
    groups.clear();
    views.clear();

    for (const auto& record : DataProxy::getInstance()->getChannels())
        createChannel(record);
    resized();
    bindViews();

    fileInDataHub(stored.groups);
    buildGroups();
    applyChartConfigs(stored.filterConfig, stored.impulseConfig);
    repaint();
}

void ChannelsContainer::createChannel(const std::shared_ptr<ChannelViewData>& record)
{
    auto& view = *(views[record->channel] = std::make_unique<Channel>(record, isSubwoofer(record->channel)));
    addChildComponent(view, 0);
    connectCharts(view);

    view.button.clicked = [this, &view]
    {
        if (const auto id = findGroupOf(groups, view.channelId))
            selectGroup(*id);
    };
    view.button.removeRequested = [this, &view] { regroup(withChannelDetached(groups, view.channelId)); };
    view.dropReceived =
        view.button.dropReceived = [this, &view](const auto& drag) { onDropReceived(drag.sourceComponent, view); };
}

void ChannelsContainer::bindViews()
{
    // All records are replaced before any view rebuilds, because a leader draws from its members'
    // records and a member takes its target from its leader's.
    for (const auto& [channel, view] : views)
        view->setRecord(DataProxy::getInstance()->findChannel(channel));
    for (const auto& view : std::views::values(views))
        view->dataChanged();
}

void ChannelsContainer::buildGroups()
{
    auto table = DataProxy::getInstance()->getGroups();
    // Channels without a view are taken out first, then groups left empty, as regroup() looks up
    // each channel's view and reads the front of each list.
    for (auto& channels : std::views::values(table))
        std::erase_if(channels, [this](unsigned channel) { return !views.contains(channel); });
    std::erase_if(table, [](const auto& group) { return group.second.empty(); });

    activeGroupId = table.empty() ? 0 : table.begin()->first;
    regroup(std::move(table));
}

void ChannelsContainer::regroup(kavri::ChannelGroups newGroups)
{
    groups = std::move(newGroups);

    // All leave before any joins, since a channel that leads others cannot be a member.
    for (const auto& channels : std::views::values(groups))
        for (const unsigned channel : channels)
            if (auto* leader = views.at(channel)->getLeader();
                leader != nullptr && leader->channelId != channels.front())
                leader->removeChannel(*views.at(channel));

    for (const auto& channels : std::views::values(groups))
        for (const unsigned member : std::views::drop(channels, 1))
            if (views.at(member)->getLeader() == nullptr)
                views.at(channels.front())->addChannel(*views.at(member));

    selectGroup(activeGroupId);
}

void ChannelsContainer::selectGroup(unsigned groupId)
{
    activeGroupId = groupId;
    // Without an active group the comparison is with null, so each view is hidden.
    for (const auto& view : std::views::values(views))
        view->setVisible(view.get() == getActiveChannel());

    layoutButtons();
    storeGroups();
}

void ChannelsContainer::storeGroups() const
{
    // With no groups there is nothing to file, and the project keeps the grouping it has.
    if (groups.empty())
        return;

    fileInDataHub(groups);
    const auto document = kavri::currentDocument();
    const juce::ScopedLock locked(document->lock);
    // The table is read back from the data hub because `groups` leaves out channels that have no
    // view, while the hub may still list them.
    document->channelconfig.groups = DataProxy::getInstance()->getGroups();
    document->channelconfig.activeGroupId = activeGroupId;
}

void ChannelsContainer::onDropReceived(const juce::Component* source, const Channel& destination)
{
    const auto isDragged = [&](const auto& group) { return &views.at(group.second.front())->button == source; };
    const auto dragged = std::ranges::find_if(groups, isDragged);
    const auto destinationId = findGroupOf(groups, destination.channelId);
    // A drag that did not start at a leader's button matches no group and is ignored, as is a drop
    // on the same group. The active group cannot be dragged into another.
    if (dragged == groups.end() || !destinationId || dragged->first == *destinationId ||
        dragged->first == activeGroupId)
        return;

    // This is set before regrouping because regroup() ends by selecting the active id, and the
    // dragged group is about to be merged into this one.
    activeGroupId = *destinationId;
    regroup(withGroupJoined(groups, dragged->first, *destinationId));
}

std::vector<unsigned> ChannelsContainer::getActiveGroup() const
{
    return groups.contains(activeGroupId) ? groups.at(activeGroupId) : std::vector<unsigned>();
}

Channel* ChannelsContainer::getActiveChannel() const
{
    return groups.contains(activeGroupId) ? findChannel(groups.at(activeGroupId).front()) : nullptr;
}

Channel* ChannelsContainer::findChannel(unsigned channelId) const
{
    const auto found = views.find(channelId);
    return found != views.end() ? found->second.get() : nullptr;
}
