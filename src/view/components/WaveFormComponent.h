#pragma once

#include "model/MultiChannelMeasurement.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The outline of a measurement's recording. While it is live, it fills the measurement's `waveform` bins from the
    samples that have come in, so the outline is still there when the measurement is shown again.
*/
class WaveFormComponent final : public juce::Component, private juce::Timer
{
public:
    WaveFormComponent() { setOpaque(true); }

    /** Null shows nothing and ends the live refresh. A measurement that is not `live` leaves it as it is. */
    void setMeasurement(kavri::MultiChannelMeasurement::Ptr newMeasurement, bool live = false);

    /** Takes in the last samples and ends the live refresh. */
    void stopRefreshing();
    bool isLive() const { return isTimerRunning(); }

    void paint(juce::Graphics& g) override;

private:
    void timerCallback() override;
    void paintBins(juce::Graphics& g, std::span<const float> bins) const;

    kavri::MultiChannelMeasurement::Ptr measurement;
    std::size_t samplesShown = 0;
    /** How far the recording has come, from 0 to 1. */
    double shareShown = 0;
};
