/*
 * Merges what the project has stored with what the playback device reports into the starting state
 * of a channel map. Stored outputs and names take precedence, and gaps are filled from the
 * device's labels or from standard speaker names. Attenuation is read from the device, because it
 * belongs to an output rather than to a channel. The plan is filled in stages, and the channels
 * come last because they rely on the outputs and columns found before.
 */
#include "ChannelMapPlan.h"

#include "audio/AudioManager.h"
#include "core/Features.h"
#include "device_api/TextBuffer.h"

namespace
{
constexpr unsigned labelBufferBytes = 511;

/** By the output on which they are heard. */
using Labels = std::map<unsigned, juce::String>;

juce::String standardName(unsigned position, unsigned channelCount)
{
    static const std::map<unsigned, std::vector<const char*>> systems{
        {2, {"Left", "Right"}},
        {4, {"Front Left", "Front Right", "Surround Left", "Surround Right"}},
        {6, {"Front Left", "Front Right", "Center", "LFE", "Surround Left", "Surround Right"}},
        {8,
         {"Front Left", "Front Right", "Center", "LFE", "Rear Surround Left", "Rear Surround Right", "Surround Left",
          "Surround Right"}}};

    // Position 2 of 6 is "Center", but position 2 of 3 becomes "Channel #3", as there is no list
    // for three channels.
    if (systems.contains(channelCount) && position < channelCount)
        return systems.at(channelCount)[position];
    return "Channel #" + juce::String(position + 1);
}

juce::String labelOf(tonvale_io::Device& device, const OutputChannelInfo& info, unsigned position,
                     unsigned channelCount)
{
    tonvale_io::TextBuffer text(labelBufferBytes);
    // If the device gives no label, its own name for the output is preferred to the standard one.
    if (device.getChannelLabel(channelCount, position, text.data(), text.size()) != tonvale_io::Result_kOk)
        return info.namedByDevice ? info.name : standardName(position, channelCount);

    const auto label = deviceText(text.c_str());
    return label.isNotEmpty() ? label : info.name;
}

std::optional<unsigned> storedOutput(const kavri::KavriDocument& document, unsigned channel)
{
    const juce::ScopedLock locked(document.lock);
    // Both look-ups happen under one lock, so the record cannot vanish between them. No record and
    // a record without an output count as the same.
    if (!document.chinfomap.contains(channel) || document.getOutputOf(channel) == kavri::KavriDocument::noOutput)
        return std::nullopt;
    return document.getOutputOf(channel);
}

Labels readLabels(const kavri::KavriDocument& document, tonvale_io::Device& device,
                  const std::vector<OutputChannelInfo>& outputs)
{
    Labels labels;
    for (unsigned position = 0; position < outputs.size(); ++position)
    {
        // The label follows its channel to the output stored for it. If channel 0 is stored on
        // output 3, output 3 gets the label of position 0, and position 3 without a stored output
        // does not replace it.
        const auto label = labelOf(device, outputs[position], position, document.channels);
        if (const auto output = storedOutput(document, position))
            labels[*output] = label;
        else
            labels.try_emplace(position, label);
    }
    return labels;
}

int chooseLockFlags(const std::vector<OutputChannelInfo>& outputs, bool customSystem)
{
    const bool deviceRules = features::deviceDefinesSpeakers.get();
    int flags = 0;
    // The flags are shared by all rows, so one output named by the device is enough to lock a
    // control throughout the map.
    for (const auto& info : outputs)
    {
        if (info.namedByDevice && deviceRules)
            flags |= ChannelMapPlan::name | ChannelMapPlan::output;
        if (info.namedByDevice && info.isSubwoofer && (deviceRules || !customSystem))
            flags |= ChannelMapPlan::subwoofer;
    }
    return flags;
}

std::vector<ChannelRecord> planChannels(const kavri::KavriDocument& document, const DeviceEntry& playback,
                                        const ChannelMapPlan& plan)
{
    const auto labels = readLabels(document, *playback.device, plan.outputs);
    const bool userOwnsFlags = plan.customSystem && !features::deviceDefinesSpeakers.get();
    // If the device marks no output as a subwoofer, the project's own flags stand.
    bool takesDeviceFlags = std::ranges::any_of(plan.outputs, &OutputChannelInfo::isSubwoofer);

    std::vector<ChannelRecord> channels;
    for (unsigned channel = 0; channel < document.channels; ++channel)
    {
        const auto output = storedOutput(document, channel);
        auto& record = channels.emplace_back(document.getChannelInfo(channel));
        // A channel without a stored output starts on the output with its own number.
        record.output = output.value_or(channel);
        record.attenuation = plan.readAttenuation(playback, record.output);

        // In a system of the user's own making, the device's flags are only a first proposal.
        if (output && userOwnsFlags)
            takesDeviceFlags = false;
        // Once the test above has cleared this, it stays cleared for the later channels too. The
        // flag is taken by the channel's position, not by its output.
        if (takesDeviceFlags && channel < plan.outputs.size())
            record.isSubwoofer = plan.outputs[channel].isSubwoofer;

        // A stored name is never replaced. In a project of two channels, an unnamed channel 1 on
        // an output without a label becomes "Right".
        if (record.name.empty())
            record.name =
                (labels.contains(record.output) ? labels.at(record.output) : standardName(channel, document.channels))
                    .toStdString();
    }
    return channels;
}
} // namespace

float ChannelMapPlan::readAttenuation(const DeviceEntry& playback, unsigned outputIndex) const
{
    // The device is asked only about an output that the plan lists, so the outputs and the gain
    // column must be set before this is called.
    if (!shows(gain) || !playback.hasDevice() ||
        std::ranges::count(outputs, static_cast<int>(outputIndex), &OutputChannelInfo::index) == 0)
        return 0;

    const float attenuation = playback.device->getChannelAttenuation(outputIndex);
    // Negative values count as none and large ones are cut to the slider's range: with a maximum
    // of 60, a reading of 75 gives 60.
    return attenuation > 0 ? std::min(attenuation, maxAttenuationDb) : 0.0f;
}

ChannelMapPlan planChannelMap(const kavri::KavriDocument& document, const DeviceEntry& playback)
{
    ChannelMapPlan plan;
    plan.customSystem = document.customSystem;
    plan.maxAttenuationDb = playback.device->getMaxChannelAttenuation();
    plan.attenuationStepDb = std::max(0.0f, playback.attenuationStepSize);
    if (plan.maxAttenuationDb > 0)
        plan.columnFlags |= ChannelMapPlan::gain;

    plan.outputs = AudioManager::listOutputs(playback, plan.customSystem, document.channels);
    plan.lockFlags = chooseLockFlags(plan.outputs, plan.customSystem);
    // Reads the outputs, the gain column and the maximum set above, so it cannot move up.
    plan.channels = planChannels(document, playback, plan);
    return plan;
}
