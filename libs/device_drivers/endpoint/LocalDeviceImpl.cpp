/*
 * Implements the driver's identity, volume, attenuation and filtering calls on top of one RPC
 * client. Construction connects, reads the description and derives the name and sample rates from
 * it; later methods combine that fixed description with live calls. Those calls run inside
 * attempt, which turns exceptions into false and a last error, so each method needs just a value
 * to return on failure.
 */
#include "LocalDeviceImpl.h"

#include "NameTexts.h"
#include "PeerValues.h"

#include "device_api/TextBuffer.h"
#include "device_drivers/DeviceSettings.h"

#include <iomanip>

namespace kio::driver
{
namespace
{

using namespace endpoint;

// Lies outside the 0 to 1 of a volume, so callers can tell a failed query from silence.
constexpr float unknownLevel = -1;

double checkedGain(double decibels)
{
    // Infinity and NaN fail here, as does a value too large for the float that callers narrow it
    // to.
    requireValid(std::abs(decibels) <= std::numeric_limits<float>::max(), "gain");
    // Negating a gain of 0 yields -0, which would be shown as "-0.0 dB".
    return decibels + 0.0; // never -0
}

std::string gainText(double decibels)
{
    std::ostringstream text;
    // Keeps the decimal point whatever the global locale is.
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(1) << decibels << " dB";
    return text.str();
}

double fractionOf(const GainInfo& range, double decibels)
{
    // An empty range would divide by zero. In a range of -80 to 0 dB, -20 dB gives 0.75.
    if (range.max_value() == range.min_value())
        return decibels < range.min_value() ? 0 : 1;
    return std::clamp((decibels - range.min_value()) / (range.max_value() - range.min_value()), 0.0, 1.0);
}

} // namespace

// The members build on each other in this order: the client is needed to fill info, and info to
// make the name.
LocalDeviceImpl::LocalDeviceImpl(const std::string& host, unsigned port, const juce::PropertySet& deviceSettings)
    : NetworkDevice(deviceSettings),
      client(host, port, std::chrono::milliseconds(device_settings::callTimeoutMs.get(deviceSettings))),
      info(updateDeviceInfo(client)),
      nameJson(deviceNameText(info))
{
    setSampleRates(info.stimulusRates);
}

LocalDeviceImpl::~LocalDeviceImpl()
{
    // Sound is stopped before the filters, gains and delays come back on. The last call goes
    // through attempt, so an unreachable endpoint does not throw out of the destructor.
    stop();
    stopStimulus();
    setMeasurementEnabled(false);
}

bool LocalDeviceImpl::attempt(const std::function<void()>& calls, grpc::StatusCode expected) const
{
    try
    {
        calls();
        return true;
    }
    catch (const client::grpc_exception& failure)
    {
        // An expected code still answers false but leaves the last error alone, as for a feature
        // that the endpoint does not implement.
        if (failure.code != expected)
            lastError.set(failureText(failure));
    }
    catch (const std::exception& failure)
    {
        lastError.set(failureText(failure));
    }
    return false;
}

unsigned LocalDeviceImpl::getCapabilities()
{
    unsigned capabilities = Capability_kNetwork;
    if (info.hasVolumeControl())
        capabilities |= Capability_kVolume;
    if (info.streamingInfo.supports_recording())
        capabilities |= Capability_kCapture;
    return capabilities;
}

tonvale_io::EResult LocalDeviceImpl::getSerialNumber(char* text, unsigned size)
{
    tonvale_io::writeText(info.deviceInfo.unique_device_identifier(), text, size);
    return Result_kOk;
}

tonvale_io::EResult LocalDeviceImpl::getOutputChannelName(unsigned index, char* text, unsigned size)
{
    if (index >= info.speakers.size())
        return Result_kIndexOutOfRange;
    tonvale_io::writeText(channelNameText(info.speakers[index]), text, size);
    return Result_kOk;
}

void LocalDeviceImpl::setMeasurementEnabled(bool enabled)
{
    const auto fill = [&](OperationMode& mode)
    {
        // The three switch together, so turning filtering off also turns off gains and delays.
        mode.set_gain_enabled(!enabled);
        mode.set_delay_enabled(!enabled);
        mode.set_filtering_enabled(!enabled);
    };
    attempt([&] { client.call_ep(&Stub::SetOperationMode, fill); });
}

bool LocalDeviceImpl::getFilteringState()
{
    bool enabled = false;
    attempt([&] { enabled = client.call_ep(&Stub::GetOperationMode).filtering_enabled(); });
    return enabled;
}

bool LocalDeviceImpl::setMasterVolume(float volume)
{
    const auto& range = info.speakerGainInfo;
    const auto fill = [&](Gain& gain)
    { gain.set_gain(volume * (range.max_value() - range.min_value()) + range.min_value()); };
    return attempt([&] { client.call_ep(&Stub::SetSpeakerGain, fill); }, grpc::UNIMPLEMENTED);
}

float LocalDeviceImpl::getMasterVolume(char* text, unsigned size)
{
    double gainDb = 0;
    // On failure the caller's text buffer is left as it was.
    if (!attempt([&] { gainDb = checkedGain(client.call_ep(&Stub::GetSpeakerGain).gain()); }, grpc::UNIMPLEMENTED))
        return unknownLevel;

    tonvale_io::writeText(gainText(gainDb), text, size);
    return static_cast<float>(fractionOf(info.speakerGainInfo, gainDb));
}

float LocalDeviceImpl::getMaxChannelAttenuation()
{
    // Attenuation is gain with the sign turned: a lowest gain of -60 dB allows 60 dB. Without a
    // range there is none.
    return info.stimuliGainInfo ? static_cast<float>(-info.stimuliGainInfo->min_value()) : 0;
}

bool LocalDeviceImpl::setChannelAttenuation(unsigned channel, float attenuationDb)
{
    const auto fill = [&](StimuliGain& gain)
    {
        gain.set_index(static_cast<int>(channel));
        gain.set_gain(-attenuationDb);
    };
    return attempt([&] { client.call_ep(&Stub::SetStimuliGain, fill); });
}

float LocalDeviceImpl::getChannelAttenuation(unsigned channel)
{
    float attenuationDb = unknownLevel;
    const auto ask = [&]
    {
        const auto reply = client.call_ep_indexed<StimuliGain, client::detail::stimuli>(static_cast<int>(channel));
        // Assigned last, so a failed call or a bad gain leaves the unknown level in place.
        attenuationDb = static_cast<float>(checkedGain(-reply.gain()));
    };
    attempt(ask, grpc::UNIMPLEMENTED);
    return attenuationDb;
}

} // namespace kio::driver
