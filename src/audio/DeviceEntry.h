#pragma once

#include "device_api/Device2.h"
#include "device_api/Plugin.h"

#include <juce_core/juce_core.h>

/** One playback device of the audio manager's list, or an empty entry for none.

    A copy keeps its device alive, so that a rescan cannot pull it from under a call. It also keeps the device's
    connection open: take a copy when you need one, and do not store it.
*/
struct DeviceEntry
{
    /** A microphone correction that the device carries. No taps when it has none. */
    struct MicFilter
    {
        float fs = 0;
        std::vector<float> taps;
    };

    DeviceEntry() = default;

    /** Asks the device about itself. A name that gives no maker is listed under the plug-in's name. */
    DeviceEntry(std::shared_ptr<tonvale_io::Plugin> owningPlugin, tonvale_io::Device& ofPlugin);

    bool hasDevice() const { return device != nullptr; }
    bool has(tonvale_io::Device::ECapability capability) const { return (capabilities & capability) != 0; }

    /** "group:name", under which the project and the settings remember the device. */
    juce::String getKey() const { return group + ":" + name; }

    /** The model, followed by the unit's own name in quotes when it has one. */
    juce::String getDisplayName() const { return ownName.isEmpty() ? name : name + " '" + ownName + "'"; }

    std::vector<unsigned> getSampleRates() const;
    bool supportsSampleRate(unsigned rate) const;
    bool lacksSampleRate(unsigned rate) const { return !supportsSampleRate(rate); }
    unsigned getNumOutputChannels() const { return hasDevice() ? device->getNumOutputChannels() : 0; }

    /** Hands out the text of the device's last failure, once. Empty when there is none. */
    juce::String getLastErrorMessage() const;

    /** Fills the texts, step sizes and microphone filter from a JSON object or from "manufacturer|unit|device". */
    void readName(const juce::String& deviceName, const juce::String& pluginName);

    juce::String group;      ///< the maker, or the kind of device
    juce::String name;       ///< the model
    juce::String ownName;    ///< what the user called this unit; may be empty
    juce::String systemName; ///< the speaker system that it announces; may be empty

    tonvale_io::Device* device = nullptr;
    tonvale_io::Device2* device2 = nullptr; ///< the same device, when it has the extended interface

    bool connected = false;
    unsigned capabilities = 0;
    float attenuationStepSize = 0; ///< in dB; 0 when not given
    float volumeStepSize = 0;      ///< of the range 0 to 1; 0 when not given
    MicFilter micFilter;

    /** The device sends no more audio once its stimulus has ended. */
    bool skipPostRecDelay = false;

private:
    std::shared_ptr<tonvale_io::Plugin> owner;
};

using SDeviceEntry = DeviceEntry;

/** A text that a device wrote: UTF-8, or ISO 8859-1 when it is not. Empty for null. */
juce::String deviceText(const char* text);
