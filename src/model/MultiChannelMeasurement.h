#pragma once

#include "model/CaptureData.h"
#include "model/ChannelMeasurement.h"

#include <map>
#include <memory>

namespace kavri
{

/** The measurement of all loudspeakers at one listening position. */
class MultiChannelMeasurement : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<MultiChannelMeasurement>;

    struct SStimulusParameters
    {
        /** The sweep's range, and how far below its end the fade-out begins, in Hz. */
        double start = 0;
        double end = 0;
        double fadeOutWinStartHzFromEnd = 0;

        /** One sweep, and the pause after it, in samples. */
        unsigned length = 0;
        unsigned silence = 0;

        /** Sweeps per channel. */
        unsigned iterations = 0;
        unsigned totalNbrOfSweeps = 0;

        double rampStartFreq = 0;
        double rampEndFreq = 0;
        double rampFinalAmplitude = 0;

        bool operator==(const SStimulusParameters&) const = default;
    };

    /** Stores a channel's result, from any thread. An earlier result of that channel is destroyed. */
    void setChannelMeasurement(unsigned channel, std::unique_ptr<ChannelMeasurement> result);

    /** A channel's result, valid until it is replaced, or null when there is none. */
    ChannelMeasurement* findChannelMeasurement(unsigned channel) const;

    /** What was played and what was recorded. Neither is saved, so both are null in a loaded project. */
    std::unique_ptr<kavritoolbox::Vector<float>> stimulusSignal;
    CaptureData::Ptr recording;

    /** The outline of the recording that the measurement page draws. */
    kavritoolbox::Vector<float> waveform;

    /** A project file may leave gaps in the keys, and null values. */
    std::map<unsigned, std::unique_ptr<ChannelMeasurement>> channels;

    unsigned nbrOfChannels = 0;

    /** The microphone ran on a clock of its own. */
    bool isAsync = false;

    SStimulusParameters Stimulus;

    /** Guards `channels`. Who needs the document's lock too takes that one first. */
    juce::CriticalSection mutex;
};

} // namespace kavri
