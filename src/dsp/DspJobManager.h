#pragma once

#include "core/MessageListenerHandler.h"
#include "core/Singleton.h"
#include "toolbox/ErrorCode.h"

#include <boost/signals2/signal.hpp>

/** Names a job group and its task. */
using JobId = std::uint64_t;

/** The id of a job that belongs to no group. */
inline constexpr JobId noJobGroup = ~JobId{0};

/** The failures of a group by channel. */
using JobErrors = std::map<unsigned, ERR_CODE>;

/** The key in JobErrors of a failure that is not one channel's. */
inline constexpr unsigned wholeJob = 0xFFFFFFFF;

struct DspJobStartedMessage : juce::Message
{
    explicit DspJobStartedMessage(JobId job) : id(job) {}
    const JobId id;
};

struct DspJobFinishedMessage : juce::Message
{
    explicit DspJobFinishedMessage(JobId job) : id(job) {}
    const JobId id;
};

/** The pool that runs all background work but the measurement itself. Any thread may call it.

    A step of a pipeline is a group: createJobId, registerJobGroup, construct all of its jobs, then addJobs. A running
    job may add further jobs with its own id, which keeps the group open.
*/
class DspJobManager final : public juce::ThreadPool,
                            public Kavri::Singleton<DspJobManager>,
                            public utility::MessageListenerHandler<DspJobFinishedMessage>,
                            public utility::MessageListenerHandler<DspJobStartedMessage>
{
public:
    /** Called on the message thread, after the idle signal and without the lock. It removes the group's task. */
    using Completion = std::function<void(unsigned groupId, const JobErrors& errors)>;

    /** Adds a busy task with this text, whose id is the group's. */
    static unsigned createJobId(const juce::String& taskText);

    /** `expectedJobs` only scales the task's progress. */
    void registerJobGroup(JobId id, Completion completion, unsigned expectedJobs);

    using ThreadPool::addJob;
    void addJob(std::unique_ptr<juce::ThreadPoolJob> job) { addJob(job.release(), true); }
    void addJobs(std::vector<std::unique_ptr<juce::ThreadPoolJob>> jobs);

    /** Replaces an earlier code of the same channel. Ignored when there is no such group. */
    void setJobError(JobId id, ERR_CODE code, unsigned channel);

    /** Work outside the pool counts as a running job between these two. */
    void postJobStarted(JobId id = noJobGroup);
    void postJobFinished(JobId id = noJobGroup);

    /** What the last of the two signals said. */
    bool isBusy() const;

    /** Drops the queued jobs, tells the running ones to end and waits for them. No group completes afterwards. */
    void stop();

    /** Emitted on the message thread when the number of running jobs leaves 0, and when it returns there. */
    boost::signals2::signal<void()> busySignal;
    boost::signals2::signal<void()> idleSignal;

private:
    struct JobGroup
    {
        int pending = 0;
        unsigned expected = 0;
        unsigned done = 0;
        JobErrors errors;
        Completion completion;
    };

    friend class Kavri::Singleton<DspJobManager>;
    DspJobManager();
    ~DspJobManager() override;

    void handleTypedMessage(const DspJobStartedMessage&) override { handleJobStarted(); }
    void handleTypedMessage(const DspJobFinishedMessage& message) override { handleJobFinished(message.id); }
    void handleJobStarted();
    void handleJobFinished(JobId id);
    std::optional<JobGroup> countFinishedJob(JobId id);

    juce::CriticalSection poolLock;
    std::map<JobId, JobGroup> groups;
    std::atomic<int> runningJobs{0};
};
