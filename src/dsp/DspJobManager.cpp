/*
 * Runs jobs on a thread pool and keeps two counts of them. A group's pending count rises under the
 * lock as soon as a job is constructed, while the count behind the busy and idle signals changes
 * only as messages are handled. Finished jobs are counted on the message thread too, and the last
 * one of a group takes the group out of the map and runs its completion.
 */
#include "DspJobManager.h"

#include "core/Log.h"
#include "core/SettingKeys.h"
#include "core/TaskManager.h"

namespace
{

int configuredThreadCount()
{
    // A setting of 0 or less still gives one thread.
    return std::max(1, settings::jobThreads.getOr(juce::SystemStats::getNumCpus()));
}

void reportProgress(JobId id, unsigned done, unsigned expected)
{
    try
    {
        // 3 of 12 jobs give 0.25; a group that expects none shows as complete.
        const float fraction = expected > 0 ? static_cast<float>(done) / static_cast<float>(expected) : 1.0f;
        TaskManager::getInstance()->updateTask(static_cast<unsigned>(id), fraction);
    }
    catch (const TaskCancelledException&)
    {
        // Cancelling is for the group's jobs to notice; the group completes either way.
    }
}

} // namespace

DspJobManager::DspJobManager() : ThreadPool(configuredThreadCount(), 0, juce::Thread::Priority::background)
{
    const int count = getNumThreads();
    KAVRI_LOG(info, "DspJobManager CPU count = " << count
                                                 << (count != juce::SystemStats::getNumCpus() ? " (overridden)" : ""));
}

DspJobManager::~DspJobManager()
{
    stop();
}

// Removal is repeated while jobs remain, since a running job may add others before it ends.
void DspJobManager::stop()
{
    // Without a time-out: a job that outlived the managers it works on would crash, or leave half a file.
    while (getNumJobs() > 0)
        removeAllJobs(true, -1);

    const juce::ScopedLock locked(poolLock);
    // Finished messages that are still queued find no group after this, and so run no completion.
    groups.clear();
}

unsigned DspJobManager::createJobId(const juce::String& taskText)
{
    return TaskManager::getInstance()->addTask(taskText, true);
}

void DspJobManager::registerJobGroup(JobId id, Completion completion, unsigned expectedJobs)
{
    const juce::ScopedLock locked(poolLock);
    auto& group = groups[id];
    // Errors already recorded under the id survive, but `pending` restarts at 0. Jobs constructed
    // before this call would therefore go uncounted.
    group = {.expected = expectedJobs, .errors = std::move(group.errors), .completion = std::move(completion)};
}

void DspJobManager::addJobs(std::vector<std::unique_ptr<juce::ThreadPoolJob>> jobs)
{
    for (auto& job : jobs)
        addJob(std::move(job));
}

void DspJobManager::setJobError(JobId id, ERR_CODE code, unsigned channel)
{
    const juce::ScopedLock locked(poolLock);
    if (const auto group = groups.find(id); group != groups.end())
        group->second.errors[channel] = code;
}

void DspJobManager::postJobStarted(JobId id)
{
    const juce::ScopedLock locked(poolLock);
    if (id != noJobGroup)
        ++groups[id].pending;
    postMessage(new DspJobStartedMessage(id));
}

void DspJobManager::postJobFinished(JobId id)
{
    const juce::ScopedLock locked(poolLock);
    postMessage(new DspJobFinishedMessage(id));
}

bool DspJobManager::isBusy() const
{
    return runningJobs > 0;
}

void DspJobManager::handleJobStarted()
{
    if (++runningJobs == 1)
        busySignal();
}

void DspJobManager::handleJobFinished(JobId id)
{
    // The completion that may start a pipeline's next step runs after this, so idle can be
    // signalled between two steps.
    if (--runningJobs == 0)
        idleSignal();

    const auto completed = countFinishedJob(id);
    if (!completed || !completed->completion)
        return;

    try
    {
        completed->completion(static_cast<unsigned>(id), completed->errors);
    }
    catch (const std::exception& error)
    {
        KAVRI_LOG(error, "The completion of job group " << id << " failed: " << error.what());
    }
    catch (...)
    {
        KAVRI_LOG(error, "The completion of job group " << id << " failed");
    }
}

std::optional<DspJobManager::JobGroup> DspJobManager::countFinishedJob(JobId id)
{
    const juce::ScopedLock locked(poolLock);
    const auto found = groups.find(id);
    if (found == groups.end())
        return std::nullopt;

    auto& group = found->second;
    reportProgress(id, ++group.done, group.expected);
    // A job that constructs two more before it ends takes `pending` from 1 to 3, and the group
    // stays open until all three have finished.
    if (--group.pending > 0)
        return std::nullopt;
    // Taken out under the lock, so that the caller can run the completion without holding it.
    return std::move(groups.extract(found).mapped());
}
