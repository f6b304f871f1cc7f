#pragma once

#include "Callbacks.h"
#include "EResult.h"
#include "FilterSet.h"

namespace tonvale_io
{

/** Something that plays through loudspeakers: a sound card, a plug-in host or a processor on the network.

    The Plugin that found a device owns it, until its next scan. Operations are called from the message thread and
    from background jobs, may block for a network round trip, and may throw NativeException.

    An operation that takes `text` and `size` writes zero-terminated UTF-8 of at most `size` bytes. Callbacks are
    borrowed and may be null.
*/
class Device
{
public:
    /** The bits of getCapabilities. */
    enum ECapability : unsigned
    {
        Capability_kCapture = 0x1,         ///< delivers its microphone through the capture callback
        Capability_kGenericStimulus = 0x2, ///< plays the application's own signals
        Capability_kVolume = 0x4,
        Capability_kControlPanel = 0x8,
        Capability_kNetwork = 0x10, ///< a network device with filter slots
        Capability_kFilterRing = 0x80000000
    };

    enum EStimulus : int
    {
        Stimulus_kSineLogSweep = 0,
        Stimulus_kNoise = 1,
        Stimulus_kSubwooferLevelCalibration = 2
    };

    virtual ~Device() = default;

    /** A JSON object or "manufacturer|unit|device"; lives as long as the device. */
    virtual const char* getName() = 0;
    virtual unsigned getCapabilities() = 0;
    virtual bool isConnected() = 0;

    /** Hands out the text of the last failure and clears it. */
    virtual EResult getLastErrorMessage(char* text, unsigned size) = 0;

    /** Opens the device's own settings window above the given native window. */
    virtual EResult showControlPanel(void* windowHandle) = 0;

    virtual unsigned getNumInputChannels() = 0;
    virtual EResult getInputChannelName(unsigned index, char* text, unsigned size) = 0;
    virtual unsigned getNumOutputChannels() = 0;

    /** A JSON object, or a name followed by the tags "#SUB", "#IDX" with two hexadecimal digits, and "#NOEQ". */
    virtual EResult getOutputChannelName(unsigned index, char* text, unsigned size) = 0;

    /** The label of a channel in a system of `channelCount` loudspeakers. */
    virtual EResult getChannelLabel(unsigned channelCount, unsigned channel, char* text, unsigned size) = 0;

    /** False past the last rate. */
    virtual bool getSampleRate(unsigned index, unsigned* sampleRate) = 0;
    virtual unsigned getDefaultSampleRate() = 0;

    /** In milliseconds. */
    virtual double getLatency() = 0;

    /** Starts the stream on the listed outputs. The channels of a stimulus are positions in this list. */
    virtual EResult start(unsigned sampleRate, const unsigned* channels, unsigned count, ICaptureCallback* capture) = 0;

    /** Ends the stream; the capture callback is not called afterwards. */
    virtual bool stop() = 0;

    /** Starts playing the samples on each listed channel in turn. */
    virtual EResult playGenericStimulus(const float* samples, unsigned length, const unsigned* channels, unsigned count,
                                        IStimulusCallback* callback) = 0;

    /** Starts playing one of the device's own signals on each listed channel in turn. */
    virtual EResult playStimulus(EStimulus kind, const unsigned* channels, unsigned count,
                                 IStimulusCallback* callback) = 0;
    virtual void stopStimulus() = 0;

    /** Also false after a stimulus has failed; getLastErrorMessage tells the two apart. */
    virtual bool isStimulusPlaying() = 0;

    /** Describes one of the device's own signals as "key=value;...". */
    virtual EResult queryStimulus(EStimulus kind, unsigned sampleRate, char* text, unsigned size) = 0;

    virtual unsigned getNumSlots() = 0;
    virtual bool setActiveSlot(unsigned slot) = 0;
    virtual unsigned getActiveSlot() = 0;

    /** False past the slot's last set. The set stays the device's, and is valid until the slot changes. */
    virtual bool getFilterSet(unsigned slot, unsigned index, FilterSet** filterSet) = 0;
    virtual EResult loadFilterSetFromFile(unsigned slot, const char* path) = 0;
    virtual EResult loadFilterSetFromXML(unsigned slot, const char* document, unsigned length) = 0;
    virtual bool discardFilterSet(FilterSet* filterSet) = 0;
    virtual void setFilteringState(bool enabled) = 0;
    virtual bool getFilteringState() = 0;

    /** The parameters of a filter topology at a rate, as "key=value;...". */
    virtual EResult getTopologyInformation(const char* topology, unsigned sampleRate, char* text,
                                           unsigned size) const = 0;

    /** From 0 to 1. */
    virtual bool setMasterVolume(float volume) = 0;

    /** From 0 to 1, or negative without a volume control. `text` may be null; it receives the device's own reading. */
    virtual float getMasterVolume(char* text, unsigned size) = 0;

    /** In dB; 0 or less when outputs cannot be attenuated. */
    virtual float getMaxChannelAttenuation() = 0;

    /** Positive values make the output quieter. */
    virtual bool setChannelAttenuation(unsigned channel, float attenuationDb) = 0;
    virtual float getChannelAttenuation(unsigned channel) = 0;
};

} // namespace tonvale_io
