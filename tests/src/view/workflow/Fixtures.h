/*
 * Gives workflow tests a set of empty pages, access to the shared workflow manager and control
 * over the job pool, which a test can keep busy for a scope or wait on until it is idle.
 */
#pragma once

#include "dsp/DspJob.h"
#include "support/MessageLoop.h"
#include "support/WorkflowWindow.h"

inline std::vector<PageFactory> emptyPages(std::initializer_list<PageKind> kinds)
{
    std::vector<PageFactory> pages;
    for (const auto kind : kinds)
        pages.push_back(test::emptyPage(kind));
    return pages;
}

inline std::vector<PageFactory> sixEmptyPages()
{
    using enum PageKind;
    return emptyPages({setup, inputs, levels, measurements, filterDesign, filterExport});
}

inline WorkflowManager& workflow()
{
    return *WorkflowManager::getInstance();
}

[[nodiscard]] inline bool waitForIdlePool()
{
    /* Delivered first, since a queued message may still start a job and the pool would look idle
       too early. */
    test::deliverMessages();
    return test::runUntil([] { return !DspJobManager::getInstance()->isBusy(); });
}

/** Occupies one thread of the job pool for a scope. */
class RunningJob
{
public:
    RunningJob()
    {
        DspJobManager::getInstance()->addJob(std::make_unique<Job>(released));
        test::deliverMessages();
    }

    /* Lets the job finish but does not wait for it, so the pool may be busy for a moment longer. */
    ~RunningJob() { released->signal(); }

private:
    struct Job final : DspJobBase
    {
        explicit Job(std::shared_ptr<juce::WaitableEvent> event) : DspJobBase("Waiting"), released(std::move(event)) {}

        ERR_CODE run() override
        {
            released->wait();
            return ERR_CODE::OK;
        }

        /* Shared with the owner, because the job may still be returning from its wait when the
           RunningJob is gone. */
        const std::shared_ptr<juce::WaitableEvent> released;
    };

    const std::shared_ptr<juce::WaitableEvent> released = std::make_shared<juce::WaitableEvent>();
};
