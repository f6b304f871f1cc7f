/*
 * Describes a playback device from what its plug-in interface reports. Construction reads the
 * connection state, the capabilities and the name once, and the name may carry further properties
 * that are unpacked into fields. Sample rates and error texts are instead requested from the
 * device at each call, and an entry without a device answers with empty results.
 */
#include "DeviceEntry.h"

#include "core/Text.h"
#include "device_api/TextBuffer.h"

namespace
{

float stepSizeOf(const juce::var& value)
{
    const auto step = static_cast<float>(value);
    // Infinite, NaN, zero and negative steps all become 0, the value for "not given".
    return std::isfinite(step) && step > 0 ? step : 0.0f;
}

DeviceEntry::MicFilter micFilterOf(const juce::var& record)
{
    DeviceEntry::MicFilter filter;
    // A missing record yields a void value, so the rate stays 0 and the taps stay empty.
    filter.fs = record["fs"];
    if (const auto* taps = record["fir_taps"].getArray())
        filter.taps.assign(taps->begin(), taps->end());
    return filter;
}

} // namespace

DeviceEntry::DeviceEntry(std::shared_ptr<tonvale_io::Plugin> owningPlugin, tonvale_io::Device& ofPlugin)
    : device(&ofPlugin),
      device2(dynamic_cast<tonvale_io::Device2*>(&ofPlugin)),
      connected(ofPlugin.isConnected()),
      capabilities(ofPlugin.getCapabilities()),
      owner(std::move(owningPlugin))
{
    // Uses the member owner, since the parameter has been moved from by now.
    readName(deviceText(device->getName()), deviceText(owner->getName()));
}

void DeviceEntry::readName(const juce::String& deviceName, const juce::String& pluginName)
{
    if (const auto record = juce::JSON::parse(deviceName); record.getDynamicObject() != nullptr)
    {
        group = record["manufacturer"].toString();
        name = record["model_name"].toString();
        ownName = record["name"].toString();
        systemName = record["system_name"].toString();
        attenuationStepSize = stepSizeOf(record["attenuation_step_size"]);
        volumeStepSize = stepSizeOf(record["volume_step_size"]);
        micFilter = micFilterOf(record["mic_filter"]);
        skipPostRecDelay = record["skip_post_rec_delay"];
    }
    else if (const auto parts = juce::StringArray::fromTokens(deviceName, "|", {}); parts.size() > 1)
    {
        group = parts[0];
        name = parts[1];
        // Further bars belong to the unit's own name: "Maker|Unit|A|B" gives the own name "A|B".
        ownName = parts.joinIntoString("|", 2);
    }
    else
    {
        name = deviceName;
    }

    if (group.isEmpty())
        group = pluginName;
    // A device without a model is listed by its own name. "Maker||Desk" becomes the name "Desk"
    // with an empty own name, so the display name does not show it in quotes.
    if (name.isEmpty())
        std::swap(name, ownName);
}

std::vector<unsigned> DeviceEntry::getSampleRates() const
{
    std::vector<unsigned> rates;
    // The number of rates collected so far is the next index to ask for; the device ends the list
    // by returning false.
    for (unsigned rate = 0; hasDevice() && device->getSampleRate(static_cast<unsigned>(rates.size()), &rate);)
        rates.push_back(rate);
    return rates;
}

bool DeviceEntry::supportsSampleRate(unsigned rate) const
{
    return std::ranges::count(getSampleRates(), rate) > 0;
}

juce::String DeviceEntry::getLastErrorMessage() const
{
    tonvale_io::TextBuffer text;
    if (!hasDevice() || device->getLastErrorMessage(text.data(), text.size()) != tonvale_io::Result_kOk)
        return {};
    return deviceText(text.c_str());
}

juce::String deviceText(const char* text)
{
    if (text == nullptr)
        return {};
    // Plain ASCII passes as UTF-8. A lone byte 0xE9, an accented letter in ISO 8859-1, does not
    // and takes the other conversion.
    return juce::CharPointer_UTF8::isValidString(text, std::numeric_limits<int>::max()) ? juce::String::fromUTF8(text)
                                                                                        : toJuceString(text);
}
