#include "DeviceImpl.h"

#include "device_api/TextBuffer.h"
#include "filter_sets/Rendering.h"

using namespace kavriio;
using kavri::ipc::textFromPeer;
using tonvale_io::writeText;

namespace
{

std::string nameOf(const Unit& unit, const std::string& discoveredName)
{
    const auto& ownName = unit.devices(deviceIndex).name();
    const auto name = textFromPeer(unit.manufacturer()) + "|" + textFromPeer(unit.name()) + "|" +
                      textFromPeer(ownName.empty() ? discoveredName : ownName);
    return name.toStdString();
}

std::vector<unsigned> sampleRatesOf(const StimulusInfo& stimuli)
{
    std::vector<unsigned> rates;
    for (const auto& entry : stimuli.stimulusinformation())
        if (isRenderableRate(static_cast<int>(entry.samplerate())))
            rates.push_back(entry.samplerate());
    return rates;
}

juce::String taggedName(const Unit::Device::ChannelInfo& channel)
{
    auto name = textFromPeer(channel.name());
    if (channel.type() == Unit::Device::ChannelInfo::Type_kSubWoofer)
        name << "#SUB";
    name << juce::String::formatted("#IDX%02x", channel.channelindex() & 0xff);
    if (channel.noeq())
        name << "#NOEQ";
    return name;
}

} // namespace

DeviceImpl::DeviceImpl(Dispatcher& dispatcher, DeviceDescription description, const std::string& discoveredName,
                       const juce::PropertySet& deviceSettings)
    : NetworkDevice(deviceSettings),
      unit(std::move(description.unit)),
      unitDevice(unit.devices(deviceIndex)),
      topologyInfo(std::move(description.topologyInfo)),
      nameText(nameOf(unit, discoveredName)),
      stimulusInfo(std::move(description.stimulusInfo)),
      requester(dispatcher),
      capture(dispatcher.getConnection())
{
    setSampleRates(sampleRatesOf(stimulusInfo));
    addPlaceholderSets();
}

unsigned DeviceImpl::getCapabilities()
{
    unsigned capabilities = Capability_kNetwork;
    if (offers(Unit::Caps_kVolume))
        capabilities |= Capability_kVolume;
    if (offers(Unit::Caps_kAudioDataCallback))
        capabilities |= Capability_kCapture;
    return capabilities;
}

tonvale_io::EResult DeviceImpl::getSerialNumber(char* text, unsigned size)
{
    if (!unit.has_serialnumber())
        return Result_kFailed;

    if (text != nullptr && size > 0)
    {
        std::fill_n(text, size, '\0');
        unit.serialnumber().copy(text, size - 1);
    }
    return Result_kOk;
}

tonvale_io::EResult DeviceImpl::getOutputChannelName(unsigned index, char* text, unsigned size)
{
    if (index >= getNumOutputChannels())
        return Result_kIndexOutOfRange;

    writeText(taggedName(unitDevice.outputchannels(static_cast<int>(index))).toRawUTF8(), text, size);
    return Result_kOk;
}

unsigned DeviceImpl::getDefaultSampleRate()
{
    const auto& configurations = unitDevice.configurations();
    if (!configurations.empty() && configurations[0].has_defaultsamplerate())
        return configurations[0].defaultsamplerate();
    return NetworkDevice::getDefaultSampleRate();
}

float DeviceImpl::getMaxChannelAttenuation()
{
    return std::isfinite(unit.maxchannelattenuation_db()) ? unit.maxchannelattenuation_db() : 0;
}

tonvale_io::EResult DeviceImpl::getTopologyInformation(const char* topology, unsigned sampleRate, char* text,
                                                       unsigned size) const
{
    if (topology == nullptr || text == nullptr)
        return Result_kParameterNull;

    bool offered = false;
    for (const auto& entry : topologyInfo.topologies())
    {
        if (entry.name() != topology)
            continue;
        if (entry.samplerate() == sampleRate)
            return writeText(textFromPeer(entry.information()).toRawUTF8(), text, size);
        offered = true;
    }

    if (offered)
        return Result_kSamplerateNotSupported;
    if (textFromPeer(topology).equalsIgnoreCase("FIIR"))
        return writeText(describeDefaultFilterSize(sampleRate), text, size);
    return Result_kTopologyNotSupported;
}
