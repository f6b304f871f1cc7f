/*
 * Turns device calls into request events for a plug-in host and maps the replies to result codes.
 * Capabilities are fetched once, on construction, and stay fixed, so their getters need no lock
 * and no round trip. Later requests go through ask, which lets one at a time onto the connection.
 * Both ready-made stimuli are rendered here at the host's rate and then take the same path as
 * generic samples.
 */
#include "TonvalePluginDevice.h"

#include "core/TestSignals.h"
#include "device_api/SoftwareTopology.h"
#include "device_api/TextBuffer.h"
#include "transport/ReplyHandler.h"

using namespace tonvale;
using namespace tonvale_io;
using kavri::ipc::makeEvent;

namespace
{
constexpr std::chrono::milliseconds replyTimeout{1000};
constexpr std::chrono::milliseconds playbackReplyTimeout{2000};

constexpr int maxOutputChannels = 256;
constexpr int maxSampleRateHz = 768'000;
constexpr int maxSlots = 256;

/** These numbers size buffers and lists all over the program. */
bool isPlausible(const QueryCapsReply& caps)
{
    // Both ends of a range count as valid: 0 and 256 channels pass, -1 and 257 do not. For the
    // attenuation, only NaN and infinity are turned away.
    return juce::isPositiveAndNotGreaterThan(caps.numOutputChannels, maxOutputChannels) &&
           juce::isPositiveAndNotGreaterThan(caps.sampleRate, maxSampleRateHz) &&
           juce::isPositiveAndNotGreaterThan(caps.numSlots, maxSlots) && std::isfinite(caps.maxChannelAttenuation);
}

QueryCapsReply queryCaps(kavri::ipc::Connection& connection)
{
    const auto reply = kavri::ipc::requestReply<QueryCapsReply>(connection, QueryCaps(), replyTimeout);
    // One bad number discards the whole answer, the host's name included, and leaves zero outputs,
    // rate and slots.
    return reply && isPlausible(*reply) ? *reply : QueryCapsReply();
}

bool isConfirmed(const std::optional<CmdReply>& reply)
{
    return reply && reply->result;
}

std::vector<std::int32_t> toChannelList(const unsigned* channels, unsigned count)
{
    return {channels, channels + count};
}
} // namespace

TonvalePluginDevice::TonvalePluginDevice(kavri::ipc::Connection& hostConnection)
    : connection(hostConnection), caps(queryCaps(hostConnection))
{
}

template <typename Reply, typename Request>
std::optional<Reply> TonvalePluginDevice::ask(const Request& request, std::chrono::milliseconds timeout)
{
    // Held until the reply or the timeout, so a second caller may wait for the first request and
    // then for its own.
    const std::scoped_lock lock(requestLock);
    return kavri::ipc::requestReply<Reply>(connection, request, timeout);
}

bool TonvalePluginDevice::getSampleRate(unsigned index, unsigned* sampleRate)
{
    if (index == 0 && sampleRate != nullptr)
        *sampleRate = getDefaultSampleRate();
    return index == 0;
}

EResult TonvalePluginDevice::getTopologyInformation(const char* topology, unsigned sampleRate, char* text,
                                                    unsigned size) const
{
    return describeSoftwareTopology(topology, sampleRate, text, size);
}

EResult TonvalePluginDevice::getLastErrorMessage(char* text, unsigned size)
{
    const std::scoped_lock lock(errorLock);
    // The exchange empties the stored text, so a failure is reported once at most and the next
    // call gets notOffered.
    return lastError.empty() ? notOffered : writeText(std::exchange(lastError, {}), text, size);
}

EResult TonvalePluginDevice::start(unsigned, const unsigned* channels, unsigned count, ICaptureCallback*)
{
    // Null is accepted with a count of 0 and gives an empty list.
    if (channels == nullptr && count > 0)
        return Result_kParameterNull;

    const auto mapping = makeEvent<ChannelMapping>(toChannelList(channels, count));
    return isConfirmed(ask(mapping, playbackReplyTimeout)) ? Result_kOk : Result_kFailed;
}

EResult TonvalePluginDevice::playGenericStimulus(const float* samples, unsigned length, const unsigned* channels,
                                                 unsigned count, IStimulusCallback*)
{
    if ((samples == nullptr && length > 0) || (channels == nullptr && count > 0))
        return Result_kParameterNull;

    PlayStimuli request;
    request.signal = {static_cast<std::int32_t>(length), 1, {samples, samples + length}};
    request.channels = toChannelList(channels, count);

    const auto reply = ask(request, playbackReplyTimeout);
    // Silence and refusal differ here: no reply in time means not implemented, a reply of false
    // means failed.
    if (!reply)
        return Result_kNotImplemented;
    return reply->result ? Result_kOk : Result_kFailed;
}

EResult TonvalePluginDevice::playStimulus(EStimulus kind, const unsigned* channels, unsigned count,
                                          IStimulusCallback* callback)
{
    if (kind != Stimulus_kNoise && kind != Stimulus_kSubwooferLevelCalibration)
        return Result_kFailed;

    // Noise always yields a value, so only the sweep can take the failure branch below.
    const auto signal = kind == Stimulus_kNoise ? makeNoise(caps.sampleRate) : makeSubwooferSweep(caps.sampleRate);
    if (!signal)
    {
        // A lock of its own, so that reading the error text does not wait for a host's reply.
        const std::scoped_lock lock(errorLock);
        lastError = "generateLogSweep failed";
        return Result_kOutOfMemory;
    }
    return playGenericStimulus(signal->data(), static_cast<unsigned>(signal->size()), channels, count, callback);
}

void TonvalePluginDevice::stopStimulus()
{
    // Waits for the reply although nothing uses it: left unread, it could pass for the answer to
    // the next request.
    ask(StopStimuli(), replyTimeout);
}

bool TonvalePluginDevice::isStimulusPlaying()
{
    return isConfirmed(ask(QueryStimuliPlaying(), replyTimeout));
}

bool TonvalePluginDevice::setChannelAttenuation(unsigned channel, float attenuationDb)
{
    return isConfirmed(ask(makeEvent<ChannelAttenuation>(channel, attenuationDb), replyTimeout));
}

float TonvalePluginDevice::getChannelAttenuation(unsigned channel)
{
    const auto reply = ask<ChannelAttenuation>(makeEvent<QueryChannelAttenuation>(channel), replyTimeout);
    return reply ? reply->attenuation : 0.0f;
}

void sendHostSelection(kavri::ipc::Connection* connection, bool selected)
{
    // Needs no requestLock, since this event has no reply that could be mistaken for another.
    if (connection != nullptr)
        connection->sendEvent(makeEvent<HostSelection>(selected));
}
