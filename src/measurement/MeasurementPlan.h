#pragma once

#include "audio/DeviceEntry.h"
#include "model/KavriDocument.h"

/** Everything about one position's measurement that is settled before a sound is made. */
struct MeasurementPlan
{
    /** Throws std::runtime_error, with a text for the user, when the device's sweep cannot be measured with. */
    MeasurementPlan(kavri::KavriDocument::Ptr project, DeviceEntry playback, bool microphoneHasOwnClock);

    /** A duration in samples of the capture rate. */
    std::size_t capturedIn(double seconds) const { return static_cast<std::size_t>(seconds * captureRate); }

    kavri::KavriDocument::Ptr document;
    DeviceEntry entry;

    /** With its sweep made and its recording allocated in full. */
    kavri::MultiChannelMeasurement::Ptr measurement;

    /** The channels in the order in which they play. */
    std::vector<unsigned> turns;

    /** What each turn plays; empty when the device makes the sweeps itself. */
    std::vector<float> signal;

    unsigned captureRate = 0;
    double sequenceSeconds = 0;

    /** How long recording goes on once the device has finished playing. */
    double afterPlayingSeconds = 0;
};

/** The sweep of a device's description, "StartFreq=10;EndFreq=24000;...". What it leaves out comes from the settings.
 */
kavri::MultiChannelMeasurement::SStimulusParameters readSweepDescription(const juce::String& description,
                                                                         unsigned sampleRate);
