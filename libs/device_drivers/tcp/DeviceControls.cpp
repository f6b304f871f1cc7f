#include "DeviceImpl.h"

#include "core/Log.h"
#include "device_api/TextBuffer.h"

using namespace kavriio;

namespace
{

constexpr std::chrono::milliseconds slotBound{1000};
constexpr std::chrono::milliseconds controlBound{500};
constexpr float noVolumeControl = -1;

float finiteOrZero(float value)
{
    return std::isfinite(value) ? value : 0;
}

} // namespace

bool DeviceImpl::setActiveSlot(unsigned slot)
{
    if (slot >= getNumSlots())
        return false;

    auto message = addressed<ActiveFilterSlot>();
    message.set_slotindex(slot);
    if (requester.awaitAcknowledge(message, slotBound).isAcknowledged())
        return true;

    KAVRI_LOG(error, "Error settings active slot");
    return false;
}

unsigned DeviceImpl::getActiveSlot()
{
    const auto reply = requester.awaitReply<ActiveFilterSlot>(Request::RequestType_kGetActiveFilterSlot, slotBound);
    return reply.message ? reply.message->slotindex() : 0;
}

void DeviceImpl::setFilteringState(bool enabled)
{
    auto message = addressed<FilteringState>();
    message.set_isfiltering(enabled);
    requester.awaitAcknowledge(message, controlBound);
}

bool DeviceImpl::getFilteringState()
{
    const auto reply = requester.awaitReply<FilteringState>(Request::RequestType_kGetFilteringState, controlBound);
    return reply.message && reply.message->isfiltering();
}

bool DeviceImpl::setMasterVolume(float volume)
{
    auto message = addressed<Volume>();
    message.set_volume(volume);
    return requester.awaitAcknowledge(message, controlBound).isAcknowledged();
}

float DeviceImpl::getMasterVolume(char* text, unsigned size)
{
    if (!offers(Unit::Caps_kVolume))
        return noVolumeControl;

    const auto reply = requester.awaitReply<Volume>(Request::RequestType_kGetVolume, controlBound).message;
    if (!reply)
        return 0;

    if (reply->has_description())
        tonvale_io::writeText(kavri::ipc::textFromPeer(reply->description()).toRawUTF8(), text, size);
    return finiteOrZero(reply->volume());
}

bool DeviceImpl::setChannelAttenuation(unsigned channel, float attenuationDb)
{
    const float maximumDb = getMaxChannelAttenuation();

    auto message = addressed<ChannelAttenuation>();
    message.set_channel(channel);
    message.set_attenuation(maximumDb > 0 && attenuationDb > 0 ? std::min(attenuationDb / maximumDb, 1.0f) : 0);
    return requester.awaitAcknowledge(message, controlBound).isAcknowledged();
}

float DeviceImpl::getChannelAttenuation(unsigned channel)
{
    const auto reply =
        requester.awaitReply<ChannelAttenuation>(Request::RequestType_kGetChannelAttenuation, controlBound, channel);
    return reply.message ? finiteOrZero(reply.message->attenuation() * getMaxChannelAttenuation()) : 0;
}
