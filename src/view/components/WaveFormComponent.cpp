/*
 * Reduces a recording to one peak per bin of the measurement's waveform, and draws the peaks as
 * bars centred on the middle line. While recording, each tick fills the bins completed since the
 * last one and repaints only the strip that changed. samplesShown and shareShown carry the
 * position from tick to tick, in samples and as a share of the whole length.
 */
#include "WaveFormComponent.h"

#include "toolbox/Arrays.h"

namespace
{
constexpr int refreshPeriodMs = 10;
constexpr std::size_t maxSamplesPerBin = 2048;
constexpr float clippingLevel = 0.99f;

/** Fills the bins that the samples from `from` onwards have completed. */
void updateBins(std::span<float> bins, std::span<const float> captured, std::size_t from, std::size_t length)
{
    // With 1000 samples in 10 bins, going from 250 to 480 captured samples fills bins 2 and 3. Bin
    // 4 ends at 500 and waits. Rounding down here also keeps each bin's end within the captured
    // samples.
    const auto end = captured.size() * bins.size() / length;
    for (auto bin = from * bins.size() / length; bin < end; ++bin)
    {
        const auto upToBinEnd = captured.first((bin + 1) * length / bins.size());
        // The window reaches back at most 2048 samples from the bin's end, whatever the bin's own
        // length. Longer bins are judged by their last part, and shorter ones share samples with
        // their neighbours.
        bins[bin] = kavritoolbox::peakAbs(upToBinEnd.last(std::min(upToBinEnd.size(), maxSamplesPerBin)));
    }
}
} // namespace

void WaveFormComponent::setMeasurement(kavri::MultiChannelMeasurement::Ptr newMeasurement, bool live)
{
    measurement = std::move(newMeasurement);
    // Back to the start, so that the first tick takes in everything the new recording already
    // holds.
    samplesShown = 0;
    shareShown = 0;

    if (measurement == nullptr)
        stopTimer();
    else if (live)
        startTimer(refreshPeriodMs);
    repaint();
}

void WaveFormComponent::stopRefreshing()
{
    // Samples may have arrived since the last tick, so one more is run by hand before the timer
    // stops.
    if (isLive())
        timerCallback();
    stopTimer();
    repaint();
}

void WaveFormComponent::timerCallback()
{
    const auto recording = measurement->recording;
    // The length is a divisor below and in updateBins().
    if (recording == nullptr || recording->getLength() == 0)
        return;

    const auto captured = recording->getCaptured();
    updateBins(measurement->waveform, captured, samplesShown, recording->getLength());
    // Only now, as updateBins() needs the previous count to know where to resume.
    samplesShown = captured.size();

    // A bin that has just been completed began before the previous position.
    const int binWidth = 1 + getWidth() / std::max(1, static_cast<int>(measurement->waveform.size()));
    // Uses the share from the previous tick, so it must come before the update. At 500 pixels and
    // 100 bins, going from 0.2 to 0.25 repaints x 94 to 125, which also wipes the old position
    // line at 99.
    const int left = static_cast<int>(shareShown * getWidth()) - binWidth;
    shareShown = static_cast<double>(samplesShown) / static_cast<double>(recording->getLength());
    repaint(getLocalBounds().withLeft(left).withRight(static_cast<int>(shareShown * getWidth())));
}

void WaveFormComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::white);
    g.setColour(juce::Colours::lightgrey);
    g.fillRect(0, getHeight() / 2, getWidth(), 1);
    g.drawRect(getLocalBounds());

    if (measurement != nullptr && !measurement->waveform.empty())
        paintBins(g, measurement->waveform);

    if (isLive())
    {
        g.setColour(juce::Colours::lightgrey);
        g.fillRect(static_cast<int>(shareShown * getWidth()) - 1, 0, 1, getHeight());
    }
}

void WaveFormComponent::paintBins(juce::Graphics& g, std::span<const float> bins) const
{
    // Visits only the columns being repainted, which keeps a tick cheap. A width of 0 leaves no
    // columns, so the division below is not reached.
    const auto columns = g.getClipBounds().getIntersection(getLocalBounds());
    const auto height = static_cast<float>(getHeight());
    for (int x = columns.getX(); x < columns.getRight(); ++x)
    {
        // With 100 bins on 500 pixels, column 7 shows bin 1. With 1000 bins, column 3 shows bin 6,
        // and the bins between columns are not drawn.
        const float peak = bins[static_cast<std::size_t>(x) * bins.size() / static_cast<std::size_t>(getWidth())];
        if (peak > 0)
        {
            // A peak of 0.5 at a height of 80 gives a bar of 40 pixels that starts at y 20. Peaks
            // above 1 are cut to the full height.
            const float barHeight = std::min(peak, 1.0f) * height;
            g.setColour(peak >= clippingLevel ? juce::Colours::red : juce::Colours::lightblue);
            g.fillRect(static_cast<float>(x), (height - barHeight) / 2, 1.0f, barHeight);
        }
    }
}
