#pragma once

#include "audio/DeviceEntry.h"

/** What a device's slots held when they were last read. The matrix draws from this, never from the device. */
struct DeviceContents
{
    struct FilterInfo
    {
        juce::String name, tooltip;
        int stripe = 0; ///< the position of its output
    };

    struct SetInfo
    {
        /** The device's own, to discard it by. It is valid until the slot changes. */
        tonvale_io::FilterSet* set = nullptr;
        unsigned slot = 0;
        juce::String name, tooltip;
        std::vector<FilterInfo> filters; ///< never empty
    };

    DeviceContents() = default;

    /** When the device throws, `failure` says why, and what was read before that stays. */
    explicit DeviceContents(const DeviceEntry& entry);

    juce::StringArray channelNames;
    unsigned slotCount = 0;
    std::vector<SetInfo> sets;
    std::optional<juce::String> failure;
};
