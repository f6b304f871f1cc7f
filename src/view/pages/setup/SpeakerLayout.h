#pragma once

#include "audio/DeviceEntry.h"
#include "audio/OutputChannelInfo.h"
#include "model/KavriDocument.h"

/** A device's outputs, in order. */
using SpeakerLayout = std::vector<OutputChannelInfo>;

SpeakerLayout readSpeakerLayout(const DeviceEntry& entry, bool customSystem);

/** "5.1" for six loudspeakers of which one is a subwoofer. */
juce::String describeLayout(const SpeakerLayout& layout);

/** Gives the project's channels the layout's outputs, and its subwoofer and no-EQ flags. */
void storeChannels(kavri::KavriDocument& document, const SpeakerLayout& layout);

/** The device's own groups if it names at least two; otherwise each channel alone or with its partner by name. */
kavri::ChannelGroups groupAllChannels(const SpeakerLayout& layout);

/** The device's own groups if it names any; otherwise only the pairs of a "left" and a "right". */
kavri::ChannelGroups groupPairedChannels(const SpeakerLayout& layout);

/** For each mask, under its position, the channels of its set bits below `channelCount`, counted from 1. */
kavri::ChannelGroups masksToChannelLists(unsigned channelCount, std::span<const juce::BigInteger> masks);
