/*
 * Checks how the job pool groups jobs and reports their errors. A group is registered under an id
 * with a completion callback, its jobs are added, and the callback gets the error codes by channel
 * once they have ended. The fixture writes completions and the pool's busy and idle signals into
 * one string, so that their order can be compared.
 */
#include "core/TaskManager.h"
#include "dsp/DspJob.h"
#include "support/MessageLoop.h"
#include "support/ScopedConfiguration.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

namespace
{

struct TrialJob : DspChannelJob<TrialJob>
{
    TrialJob(JobId id, unsigned channel, std::function<ERR_CODE()> toRun)
        : DspChannelJob("Trial", id, channel), work(std::move(toRun))
    {
    }

    ERR_CODE runChannel(unsigned) override { return work(); }
    std::function<ERR_CODE()> work;
};

class JobPool : public testing::Test
{
protected:
    /** Runs one job a channel as a group, and returns the errors of each of its completions. */
    std::vector<JobErrors> runGroup(unsigned id, const std::vector<std::function<ERR_CODE()>>& works)
    {
        std::vector<JobErrors> completions;
        pool.registerJobGroup(
            id,
            [&](unsigned, const JobErrors& errors)
            {
                events += "done ";
                completions.push_back(errors);
            },
            0);

        std::vector<std::unique_ptr<juce::ThreadPoolJob>> jobs;
        // The number of jobs made so far becomes the channel, so errors are keyed by the position
        // in the list of works.
        for (const auto& work : works)
            jobs.push_back(std::make_unique<TrialJob>(id, static_cast<unsigned>(jobs.size()), work));
        pool.addJobs(std::move(jobs));

        EXPECT_TRUE(test::runUntil([&] { return !completions.empty(); }));
        TaskManager::getInstance()->removeTask(id);
        // Messages still under way are delivered while the list exists, so a second completion
        // would be seen.
        test::deliverMessages();
        return completions;
    }

    DspJobManager& pool = *DspJobManager::getInstance();
    std::string events;
    // The connections are declared after the string they write to, so they are cut before it is
    // destroyed.
    boost::signals2::scoped_connection busy = pool.busySignal.connect([this] { events += "busy "; });
    boost::signals2::scoped_connection idle = pool.idleSignal.connect([this] { events += "idle "; });
};

} // namespace

TEST_F(JobPool, AGroupWithFailingAndThrowingJobsCompletesOnceWithTheirCodes)
{
    const auto completions =
        runGroup(DspJobManager::createJobId("Step"),
                 {[] { return ERR_CODE::OK; }, [] { return ERR_CODE(12); }, []() -> ERR_CODE { throw std::bad_cast(); },
                  []() -> ERR_CODE { throw TaskCancelledException(); }});

    // Channel 0 succeeded and is left out. A returned code is kept as it is, a foreign exception
    // becomes 1 and a cancellation 176.
    EXPECT_THAT(completions, ElementsAre(ElementsAre(Pair(1, 12), Pair(2, 1), Pair(3, 176))));
    EXPECT_EQ(events, "busy idle done ");
}

TEST_F(JobPool, AFollowOnJobKeepsEvenACancelledGroupOpen)
{
    const auto id = DspJobManager::createJobId("Step");
    test::deliverMessages();
    TaskManager::getInstance()->findTask(id)->cancel();

    const auto startAnother = [&]
    {
        // The job is added from inside the group's only running job, so the group has not
        // completed yet. Its single completion must then carry the error of channel 5.
        pool.addJob(std::make_unique<TrialJob>(id, 5, [] { return ERR_CODE(13); }));
        return ERR_CODE::OK;
    };
    EXPECT_THAT(runGroup(id, {startAnother}), ElementsAre(ElementsAre(Pair(5, 13))));
}

TEST_F(JobPool, AJobThatNeverRunsReleasesThePool)
{
    // The temporary is destroyed at once without being queued; creating it makes the pool busy and
    // destroying it makes the pool idle.
    TrialJob(noJobGroup, 0, {});
    test::deliverMessages();
    EXPECT_EQ(events, "busy idle ");
}

TEST(JobPoolSize, IsAtLeastOne)
{
    const test::ScopedSetting none(settings::jobThreads, 0);
    // The old pool is dropped after the setting has changed, so that the next one is built with 0
    // threads asked for.
    DspJobManager::getInstance(true);
    EXPECT_EQ(DspJobManager::getInstance()->getNumThreads(), 1);
    // Later tests must not inherit the pool with one thread.
    DspJobManager::getInstance(true);
}
