/*
 * Converts the FIRs of all channels of a source at the same time, one pool job for each. The
 * calling thread checks and queues the channels, then waits and reports progress, and collects the
 * blocks once all jobs are done. Jobs share no results: each writes its own block and result,
 * which are read only after the pool is gone.
 */
#include "filter_sets/conversion/ParallelConversion.h"

#include "filter_sets/conversion/FIR2FIIR.h"
#include "filter_sets/topology/Failures.h"

namespace kavri::topology
{
namespace
{

constexpr int pollIntervalMs = 100;

class FIR2FIIRJob final : public juce::ThreadPoolJob
{
public:
    FIR2FIIRJob(std::span<const float> firToConvert, int tapCount, int sectionCount, double rate)
        : ThreadPoolJob("FIR2FIIRJob"), fir(firToConvert), taps(tapCount), sections(sectionCount), sampleRate(rate)
    {
    }

    JobStatus runJob() override
    {
        // An exception that left the pool's thread would end the program, so it is kept as a
        // result for the caller.
        try
        {
            block = FIR2FIIR(fir, taps, sections, sampleRate);
        }
        catch (const std::exception& error)
        {
            result = juce::Result::fail(juce::String("FIR to FIIR conversion failed: ") + error.what());
        }
        return jobHasFinished;
    }

    FIIRBlock block;
    juce::Result result = juce::Result::ok();

private:
    // Refers to the source's own samples, which must stay in place until the job is done.
    std::span<const float> fir;
    int taps;
    int sections;
    double sampleRate;
};

void runAll(const juce::OwnedArray<FIR2FIIRJob>& jobs, const ProgressFunction& progress)
{
    const auto report = [&](int finished)
    {
        // The divisor is at least 1, so that a source without channels reports 0 and not 0 / 0.
        if (progress)
            progress(static_cast<float>(finished) / static_cast<float>(std::max(jobs.size(), 1)), {});
    };

    juce::ThreadPool pool(std::max(juce::SystemStats::getNumCpus(), 1), 0, juce::Thread::Priority::low);
    // False keeps ownership with the caller's array, which reads the results after the pool has
    // let go of the jobs.
    for (auto* job : jobs)
        pool.addJob(job, false);

    report(0);
    for (int reported = 0; reported < jobs.size();)
    {
        juce::Thread::sleep(pollIntervalMs);
        // The pool counts waiting and running jobs, so the difference is what has finished. With 8
        // jobs and 6 left, 0.25 is reported, and not again until the number changes.
        if (const int finished = jobs.size() - pool.getNumJobs(); finished != std::exchange(reported, finished))
            report(finished);
    }
}

} // namespace

juce::Result convertInParallel(IFIRSource& source, int taps, int sections, unsigned sampleRate,
                               const ProgressFunction& progress, std::vector<FIIRBlock>& blocks)
{
    juce::OwnedArray<FIR2FIIRJob> jobs;
    for (unsigned index = 0; index < source.getNumChannels(); ++index)
    {
        const auto& fir = source.getFullRateFIR(index, 0);
        if (fir.empty())
            return missingFilter(source, index);
        if (!allFinite(fir))
            return notFinite();
        if (!isConvertible(fir.size(), taps, sections))
            return unsupportedSize();
        jobs.add(std::make_unique<FIR2FIIRJob>(fir, taps, sections, sampleRate));
    }

    // No conversion starts before each channel has passed the checks above, so unusable input is
    // refused without the slow work.
    runAll(jobs, progress);

    // Goes by channel and not by time of completion, so the blocks are in the source's order.
    // After a failure, `blocks` still holds those of the channels before it.
    for (auto* job : jobs)
    {
        if (job->result.failed())
            return job->result;
        blocks.push_back(std::move(job->block));
    }
    return juce::Result::ok();
}

} // namespace kavri::topology
