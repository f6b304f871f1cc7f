/*
 * Writes a channel's design to text files and compares it with its source: a test sweep goes
 * through the model of the device and, by plain convolution, through the full-rate FIR. A unit
 * impulse then yields the response of the split filters as one FIR. The model does not apply the
 * block's gain, so a level difference between the two results comes from the taps alone.
 */
#include "filter_sets/dual_rate/DesignDump.h"

#include "filter_sets/Rendering.h"
#include "filter_sets/dual_rate/ExpSweep.h"
#include "filter_sets/dual_rate/FftConvolve.h"
#include "filter_sets/dual_rate/Kernels.h"
#include "filter_sets/dual_rate/ReferenceModel.h"
#include "filter_sets/topology/DumpFiles.h"

namespace kavri::topology
{
namespace
{

// Both envelope points have gain 0.25, so the level is constant up to the final fade. At 48 kHz
// this gives 144000 samples of sweep and 24000 of silence.
std::vector<float> testSweep(unsigned sampleRate)
{
    constexpr std::size_t sweepSeconds = 3;
    constexpr SweepEnvelope flat{{10, 0.25}, {10000, 0.25}};
    return generateExpSweep(sweepSeconds * sampleRate, sampleRate / 2, flat, sampleRate / 2.0, sampleRate);
}

// Takes the sweep by value because it puts zeros in front of it for the reference. The model must
// run before that, on the unshifted sweep.
void dumpSweepResponses(std::vector<float> sweep, std::span<const float> fullRateFir, const DRFIR::SFilterBlock& block,
                        int cascade, const DumpTarget& target)
{
    const auto modelled = simulateDRFIR2(sweep, block, cascade);
    sweep.insert(sweep.begin(), designDelay(cascade), 0);
    const auto reference = fftConvolve(sweep, fullRateFir);

    const std::size_t length = std::min(modelled.size(), reference.size());
    writeVectorText(std::span(reference).first(length), makeDumpFile("sigOut", target));
    writeVectorText(std::span(modelled).first(length), makeDumpFile("sigOutMIMO", target));
}

} // namespace

void dumpDRFIR2Design(const juce::String& folder, const juce::String& filterName, unsigned sampleRate,
                      std::span<const float> fullRateFir, const DRFIR::SFilterBlock& block, int cascade)
{
    // An empty FIR must not get past this point, as the impulse below has the FIR's length and its
    // first sample is set.
    if (folder.isEmpty() || fullRateFir.empty() || !isRenderableRate(static_cast<int>(sampleRate)))
        return;

    const DumpTarget target{sampleRate, filterName, resolveFolder(folder)};
    const auto sweep = testSweep(sampleRate);
    writeDump(std::to_string(block.highRateDelay), makeDumpFile("HRDelay", target));
    // The name holds the rate alone, so channels at one rate share this file; their sweep is the
    // same.
    writeVectorText(sweep, target.folder.getChildFile(juce::String::formatted("sigIn_%u.txt", sampleRate)));
    writeVectorText(block.lowRate, makeDumpFile("FIR_LR", target));
    writeVectorText(block.highRate, makeDumpFile("FIR_HR", target));
    dumpSweepResponses(sweep, fullRateFir, block, cascade, target);
    writeVectorText(fullRateFir, makeDumpFile("FIR_full", target));

    std::vector<float> impulse(fullRateFir.size());
    impulse.front() = 1;
    writeVectorText(simulateDRFIR2(impulse, block, cascade), makeDumpFile("FIR_DRFIR", target));
}

} // namespace kavri::topology
