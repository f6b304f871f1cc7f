#pragma once

#include "transport/Event.h"
#include "transport/EventFields.h"

// What the program and a plug-in host say to each other. Unless noted, the host answers with a CmdReply.
namespace tonvale
{

/** Answered with QueryCapsReply. */
struct QueryCaps : kavri::ipc::EventIdBase<QueryCaps>
{
    static constexpr auto typeName = "tonvale::QueryCaps";
};

struct QueryCapsReply : kavri::ipc::EventIdBase<QueryCapsReply>
{
    std::int32_t reserved = 0;
    juce::String name = "Tonvale";
    std::int32_t numOutputChannels = 0;
    std::int32_t sampleRate = 0;
    std::int32_t numSlots = 0;
    float maxChannelAttenuation = 0; ///< dB

    static constexpr auto typeName = "tonvale::QueryCapsReply";
    static auto fields(auto& event)
    {
        return std::tie(event.reserved, event.name, event.numOutputChannels, event.sampleRate, event.numSlots,
                        event.maxChannelAttenuation);
    }
};

struct ChannelMapping : kavri::ipc::EventIdBase<ChannelMapping>
{
    std::vector<std::int32_t> channels;

    static constexpr auto typeName = "tonvale::ChannelMapping";
    static auto fields(auto& event) { return std::tie(event.channels); }
};

struct PlayStimuli : kavri::ipc::EventIdBase<PlayStimuli>
{
    kavri::ipc::SampleBlocks signal;
    bool stimulusOption = false;
    std::vector<std::int32_t> channels;

    static constexpr auto typeName = "tonvale::PlayStimuli";
    static auto fields(auto& event) { return std::tie(event.signal, event.stimulusOption, event.channels); }
};

struct StopStimuli : kavri::ipc::EventIdBase<StopStimuli>
{
    static constexpr auto typeName = "tonvale::StopStimuli";
};

/** The reply's result tells whether a stimulus is playing. */
struct QueryStimuliPlaying : kavri::ipc::EventIdBase<QueryStimuliPlaying>
{
    static constexpr auto typeName = "tonvale::QueryStimuliPlaying";
};

/** A command to the host, and its answer to QueryChannelAttenuation. */
struct ChannelAttenuation : kavri::ipc::EventIdBase<ChannelAttenuation>
{
    std::int32_t channel = 0;
    float attenuation = 0; ///< dB

    static constexpr auto typeName = "tonvale::ChannelAttenuation";
    static auto fields(auto& event) { return std::tie(event.channel, event.attenuation); }
};

struct QueryChannelAttenuation : kavri::ipc::EventIdBase<QueryChannelAttenuation>
{
    std::int32_t channel = 0;

    static constexpr auto typeName = "tonvale::QueryChannelAttenuation";
    static auto fields(auto& event) { return std::tie(event.channel); }
};

struct CmdReply : kavri::ipc::EventIdBase<CmdReply>
{
    bool result = false;

    static constexpr auto typeName = "tonvale::CmdReply";
    static auto fields(auto& event) { return std::tie(event.result); }
};

/** Tells a host whether it is the playback device. Not answered. */
struct HostSelection : kavri::ipc::EventIdBase<HostSelection>
{
    bool selected = false;

    static constexpr auto typeName = "tonvale::HostSelection";
    static auto fields(auto& event) { return std::tie(event.selected); }
};

/** Hosts know this event; the program neither sends nor handles it. */
struct UpdateSlots : kavri::ipc::EventIdBase<UpdateSlots>
{
    static constexpr auto typeName = "tonvale::UpdateSlots";
};

} // namespace tonvale
