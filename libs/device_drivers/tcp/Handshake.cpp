/*
 * Opens the conversation with a device by asking in turn for its protocol limits, unit, topologies
 * and stimuli. The message limit is settled first, because the dispatcher checks later requests
 * against it. A missing protocol answer is tolerated, but any other gap ends the handshake without
 * a description.
 */
#include "Handshake.h"

#include "core/Log.h"

namespace kavriio
{
namespace
{

constexpr std::int32_t defaultMessageLimitBytes = 460;
constexpr std::chrono::milliseconds protocolBound{1000};
constexpr std::chrono::milliseconds descriptionBound{2000};

template <typename T>
Reply<T> askAbout(const juce::String& subject, Request::RequestType type, Requester& requester)
{
    auto reply = requester.awaitReply<T>(type, descriptionBound);
    if (reply.message)
        KAVRI_LOG(debug, "Got device " << subject.toLowerCase() << " info:\n" << reply.message->DebugString());
    else
        KAVRI_LOG(error, "Error retrieveing " << subject << " information");
    return reply;
}

/** Older devices do not know this question. */
void settleMessageLimit(Dispatcher& dispatcher, Requester& requester)
{
    // Set before asking, so it already covers the question itself and stays in force when no
    // answer comes or the answer names no limit.
    dispatcher.messageLimit = defaultMessageLimitBytes;
    const auto info = requester.awaitReply<ProtocolInfo>(Request::RequestType_kGetProtocolInfo, protocolBound).message;
    if (!info)
    {
        KAVRI_LOG(warning, "Error retrieveing Protocol information");
        return;
    }

    // A reported limit of 0 is taken as it is, and the dispatcher then sends without a limit.
    if (info->has_messagelimit())
        dispatcher.messageLimit = static_cast<std::int32_t>(info->messagelimit());
    KAVRI_LOG(debug, "Got device protocol info:\n" << info->DebugString());
}

} // namespace

Reply<StimulusInfo> askForStimuli(Requester& requester)
{
    return askAbout<StimulusInfo>("Stimulus", Request::RequestType_kGetStimulusInfo, requester);
}

std::optional<DeviceDescription> shakeHands(Dispatcher& dispatcher)
{
    Requester requester(dispatcher);
    settleMessageLimit(dispatcher, requester);

    KAVRI_LOG(debug, "Querying Unit...");
    const auto unit = askAbout<Unit>("Unit", Request::RequestType_kGetUnit, requester).message;
    if (!unit)
        return std::nullopt;
    // Requests address the first device of the unit, so a unit without devices ends the handshake.
    if (unit->devices().empty())
    {
        KAVRI_LOG(error, "Error retrieveing Unit information");
        return std::nullopt;
    }

    const auto topologies =
        askAbout<TopologyInfo>("Topology", Request::RequestType_kGetTopologyInfo, requester).message;
    if (!topologies)
        return std::nullopt;
    const auto stimuli = askForStimuli(requester).message;
    if (!stimuli)
        return std::nullopt;
    return DeviceDescription{*unit, *topologies, *stimuli};
}

} // namespace kavriio
