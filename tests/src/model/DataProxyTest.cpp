/*
 * Checks the layer that turns a project into records and curves for display. The hub reads the
 * current project, builds a record for each channel and measurement, and signals the channels it
 * has updated, which the fixture collects. The tests remove parts of the project directly and then
 * ask the hub to update, so they also show what it does with gaps.
 */
#include "FilledProject.h"

#include "model/KavriFileManager.h"
#include "model/hub/DataProxy.h"
#include "support/MessageLoop.h"

#include <gmock/gmock.h>

using namespace kavri;
using namespace testing;

namespace
{

struct DataHub : Test
{
    DataHub()
    {
        KavriFileManager::getInstance()->setDocument(project);
        hub.channelDataUpdated.connect([this](unsigned channel) { updated.push_back(channel); });
    }

    ~DataHub() override
    {
        // The hub goes first, and with it the connection that writes to the list of this fixture.
        DataProxy::getInstance(true);
        KavriFileManager::getInstance(true);
    }

    KavriDocument::Ptr project = test::filledProject(6, 2, 4);
    DataProxy& hub = *DataProxy::getInstance();
    std::vector<unsigned> updated;
};

TEST_F(DataHub, BuildsRecordsAcrossMissingChannels)
{
    project->removeChannelData(1);
    // Measurement 1 now has a gap of each kind: channel 0 has no entry, and channel 2 has an entry
    // that is null.
    project->measurements[1]->channels.erase(0);
    project->measurements[1]->channels[2].reset();
    // The handler is called from another thread, but the update arrives through the message loop,
    // so it has to be awaited after the join.
    std::thread([this] { hub.channelsUpdatedHandler(); }).join();
    ASSERT_TRUE(test::runUntil([this] { return hub.channelDataChanged; }));

    EXPECT_THAT(updated, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(hub.findChannel(1), nullptr);
    EXPECT_EQ(hub.findChannel(2)->name, "Speaker 2");
    EXPECT_EQ(hub.findChannel(2)->filter->getY(1), project->chfilters[2]->filters[48000]->mixedPhaseFIIRSpectrum[1]);

    const auto& position = *hub.findMeasurement(1);
    EXPECT_EQ(hub.indexOfChannelName(position, "Speaker 5"), 5);
    EXPECT_EQ(hub.indexOfChannelName(position, "speaker 5"), -1);
    // Both kinds of gap yield an empty curve and not a null pointer, so the curves can be used
    // without a check.
    EXPECT_EQ(position.spectra[0]->size() + position.impulses[2]->size(), 0u);
    EXPECT_EQ(position.qvImpulses[5]->getX(1), 1.0f / 44100);
}

TEST_F(DataHub, CurvesOutliveTheProjectsSamples)
{
    hub.onChannelsUpdated();
    // The curve is held here while the project replaces and then clears its samples. It must keep
    // the old values, and the hub must hand out a new curve for the new ones.
    const auto curve = hub.findChannel(0)->spectrum;
    const auto level = project->chdata[0]->avgSpectrum[3];

    project->chdata[0]->avgSpectrum = {9.0f};
    hub.onChannelDataUpdated(0);
    EXPECT_EQ(hub.findChannel(0)->spectrum->getY(0), 9);

    project->clearChannelData();
    hub.clearChannels();
    EXPECT_EQ(curve->getY(3), level);
    EXPECT_THAT(hub.getIds(), IsEmpty());
}

TEST_F(DataHub, ReportsAProjectWithoutMeasurements)
{
    MockFunction<void()> backToMeasuring;
    // An expectation without a count demands exactly one call.
    EXPECT_CALL(backToMeasuring, Call);
    hub.noMeasurements.connect(backToMeasuring.AsStdFunction());

    project->measurements.clear();
    hub.onChannelsUpdated();
    EXPECT_THAT(updated, IsEmpty());
    EXPECT_THAT(hub.getChannels(), IsEmpty());
}

TEST_F(DataHub, GroupsThePairsOfTheSpeakerSystem)
{
    hub.rebuildGroups();
    // A pair shares the group of its first channel, and the group of the second stays empty: 4 and
    // 5 are both in group 4.
    EXPECT_EQ(hub.getGroups(), (ChannelGroups{{0, {0, 1}}, {1, {}}, {2, {2}}, {3, {3}}, {4, {4, 5}}, {5, {}}}));

    project->channels = 3;
    hub.rebuildGroups();
    // The group comes first and the channel second: channel 0 moves to group 2, where the members
    // stay sorted.
    hub.moveChannelToGroup(2, 0);
    EXPECT_EQ(hub.getGroups(), (ChannelGroups{{0, {1}}, {1, {}}, {2, {0, 2}}}));
}

TEST_F(DataHub, OnlyARealChangeOfTargetInvalidatesFilters)
{
    project->removeChannelData(0);
    project->chtargets.erase(3);
    hub.onChannelsUpdated();

    auto target = project->chtargets[2];
    // A shift of 0.4 Hz is too small to count, and a different f_HP alone does not count either,
    // so the project keeps its old target and its filters.
    target.lowLimitHz += 0.4f;
    target.f_HP = 99;
    hub.updateChannelTarget(2, target);
    EXPECT_TRUE(project->chfilters[2]->valid);
    EXPECT_EQ(project->chtargets[2].f_HP, 40);

    // The limit is now 1 Hz away from the stored one, which does count. The filters become invalid
    // and the hub's record changes, but this call leaves the target in the project alone.
    target.lowLimitHz += 0.6f;
    hub.setChannelTarget(2, target);
    EXPECT_FALSE(project->chfilters[2]->valid);
    EXPECT_EQ(hub.findChannel(2)->target, target);
    EXPECT_NE(project->chtargets[2], target);

    // Channel 0 has no data, so its target is not touched. Channel 3 has data but no target, so
    // the new one is stored.
    hub.updateChannelTarget(0, target);
    hub.updateChannelTarget(3, target);
    EXPECT_NE(project->chtargets[0], target);
    EXPECT_EQ(project->chtargets[3], target);
}

} // namespace
