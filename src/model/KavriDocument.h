#pragma once

#include "core/IProgressCallback.h"
#include "model/ChannelData.h"
#include "model/ChannelFilters.h"
#include "model/ChannelsContainerConfig.h"
#include "model/DeviceTopology.h"
#include "model/MultiChannelMeasurement.h"
#include "toolbox/TargetParams.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace kavri
{

/** A project: its settings, measurements, targets and filters. KavriFileManager holds the current one.

    Pages and jobs share it. Its operations take `lock` themselves; whoever uses a data member directly, or one of the
    objects in its maps, holds `lock` meanwhile and sets `modified` on a change (see set()). Channels count from 0.
*/
class KavriDocument : public juce::FileBasedDocument, public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<KavriDocument>;

    /** The `output` of a channel that is not played. */
    static constexpr unsigned noOutput = 0xFFFFFFFF;

    struct target_info_type
    {
        /** UTF-8. */
        std::string name;
        unsigned output = 0;

        /** In dB; applies to the test signals. */
        float attenuation = 0;
        bool isSubwoofer = false;

        /** The channel gets no equalisation. */
        bool isNoEq = false;

        bool operator==(const target_info_type&) const = default;
    };

    KavriDocument();

    /** Writes one of this document's values under the lock, and marks the document modified if that changes it. */
    template <typename T>
    void set(T& member, std::type_identity_t<T> value)
    {
        const juce::ScopedLock guard(lock);
        modified |= member != value;
        member = std::move(value);
    }

    /** Creates the channel's entry if need be. An empty name keeps the old one. */
    void setChannelOutput(unsigned channel, unsigned output, const juce::String& name);

    /** A copy of the channel's entry, or an empty record. */
    target_info_type getChannelInfo(unsigned channel) const;

    /** The device output that a channel plays on: without an entry, the one of its own number. */
    unsigned getOutputOf(unsigned channel) const;

    /** The measured positions, ascending. */
    std::vector<unsigned> getMeasurementIds() const;

    /** The channel's averaged data, or null. */
    ChannelData::Ptr findChannelData(unsigned channel) const;
    void removeChannelData(unsigned channel);

    /** Never null: a channel without filters gets an empty, invalid set. */
    ChannelFilters::Ptr getChannelFilters(unsigned channel);

    void setChannelTarget(unsigned channel, const kavritoolbox::targetParamS& target);

    /** Drops all that depends on the speaker system: measurements, averages, targets, filters, channel information and
        the filter page's settings. Devices, rates and topology stay.
    */
    void clearChannelData();

    /** The rates at which filters are computed, ascending and distinct: `filterSampleRates`, each divided by the
        device's sub-sampling factor and then halved down to 96 kHz or less.
    */
    std::vector<unsigned> getProcessingSampleRates() const;

    /** Replaces `topology` and `filterSampleRates` with what the device reports. The device may be slow, so the lock
        is only taken to store its answers.
    */
    void readDeviceTopology(const juce::String& deviceName, const tonvale_io::Device& device);

    /** -1 when the topology or the rate is unknown, the default when only the key is. */
    int getTopologyValue(const char* topologyName, unsigned sampleRate, const juce::String& key,
                         int defaultValue) const;

    /** Reads a file into this document, which must be new and is to be discarded on failure. Repairs what older
        versions of the program stored wrongly. The receiver may cancel by throwing TaskCancelledException.
    */
    juce::Result loadDocumentWithProgress(const juce::File& file, IProgressCallback* progress);

    /** Replaces the file and clears `modified`, or fails and changes neither. Holds the lock throughout, so the
        receiver, which may be null, must not wait for another thread.
    */
    juce::Result saveDocumentWithProgress(const juce::File& file, IProgressCallback* progress);

    /** Reads the file just as it is: no progress, no repairs. */
    juce::Result loadDocument(const juce::File& file) override;
    juce::Result saveDocument(const juce::File& file) override;

    juce::String getDocumentTitle() override;

    /** The last project is remembered in the user's settings, not here. */
    juce::File getLastDocumentOpened() override { return {}; }
    void setLastDocumentOpened(const juce::File&) override {}

    /** Recursive. */
    juce::CriticalSection lock;

    /** There are unsaved changes. */
    bool modified = false;

    juce::String title;

    /** When filters were last created, in local time: "%d-%m-%Y" and "%H:%M:%S". */
    juce::String filterCreationDate;
    juce::String filterCreationTime;

    /** In Hz; 0 until they are chosen. */
    unsigned srPlay = 0;
    unsigned srCapture = 0;

    /** The number of loudspeakers. */
    unsigned channels = 0;

    /** The microphone's input as a mask: bit n stands for input n. */
    unsigned recChannel = 1;

    /** The kind of listening area. */
    int roomType = 1;

    /** The speaker system was set up by hand, not taken from the device. */
    bool customSystem = false;

    /** The positions that the user deleted. */
    std::vector<unsigned> deletedMicIds;

    /** The name of the capture device and the key of the playback device. */
    juce::String record;
    juce::String playback;

    /** The microphone's calibration, and where it came from. */
    std::vector<kavritoolbox::targetBreakPointS> miccalpoints;
    juce::File miccalfile;

    /** By position; never null. */
    std::map<unsigned, MultiChannelMeasurement::Ptr> measurements;

    /** By channel; never null. */
    std::map<unsigned, ChannelData::Ptr> chdata;
    std::map<unsigned, ChannelFilters::Ptr> chfilters;
    std::map<unsigned, kavritoolbox::targetParamS> chtargets;
    std::map<unsigned, target_info_type> chinfomap;

    DeviceTopology topology;

    /** The rates for which the device wants filters, ascending and distinct. */
    std::vector<unsigned> filterSampleRates;

    /** The delay and gain corrections are built into the filters. */
    bool gainDelayInFilter = false;

    ChannelsContainerConfig channelconfig;

    /** The groups that the speaker system suggests. Here alone channels count from 1. Not saved. */
    ChannelGroups systemGroups;
};

} // namespace kavri
