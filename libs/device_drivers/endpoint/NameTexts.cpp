/*
 * Builds the JSON texts for an endpoint and its outputs by filling a JsonObject key by key and
 * printing it on one line. Several keys of the endpoint are written only when they apply, so a
 * missing key carries meaning of its own.
 */
#include "NameTexts.h"

#include <juce_core/juce_core.h>

namespace kio::driver
{
namespace
{

// The var counts references to its object, so a value() nested in another object stays valid after
// its JsonObject is gone; describeMicFilter's temporary result relies on this.
class JsonObject
{
public:
    void add(const char* key, const juce::var& value) { object.getDynamicObject()->setProperty(key, value); }
    void addText(const char* key, const std::string& utf8) { add(key, juce::String::fromUTF8(utf8.c_str())); }

    const juce::var& value() const { return object; }
    std::string onOneLine() const { return juce::JSON::toString(object, true).toStdString(); }

private:
    juce::var object{new juce::DynamicObject};
};

JsonObject describeMicFilter(const endpoint::FIR& filter)
{
    juce::Array<juce::var> taps;
    for (const double tap : filter.fir_taps())
        taps.add(tap);

    JsonObject description;
    description.add("fs", double{filter.info().samplerate()});
    description.add("fir_taps", taps);
    return description;
}

} // namespace

std::string deviceNameText(const EndpointInfo& info)
{
    JsonObject name;
    name.addText("manufacturer", info.deviceInfo.manufacturer());
    name.addText("name", info.deviceInfo.name());
    name.addText("model_name", info.deviceInfo.model_name());
    name.addText("system_name", info.deviceInfo.system_name());

    if (info.useOldStimulusCalls)
        name.add("skip_post_rec_delay", true);
    if (!info.micFilter.fir_taps().empty())
        name.add("mic_filter", describeMicFilter(info.micFilter).value());
    // The step is given as a share of the whole range: a step of 0.5 between -60 and 0 becomes 0.5
    // / 60, about 0.0083.
    if (const auto& volume = info.speakerGainInfo; info.hasVolumeControl())
        name.add("volume_step_size", volume.step_size() / (volume.max_value() - volume.min_value()));
    // Unlike the volume step, this one is passed on as the endpoint reports it, without scaling.
    if (info.stimuliGainInfo)
        name.add("attenuation_step_size", info.stimuliGainInfo->step_size());
    return name.onOneLine();
}

std::string channelNameText(const endpoint::SpeakerInfo& speaker)
{
    JsonObject name;
    name.addText("name", speaker.name());
    name.add("subwoofer", speaker.type() == endpoint::SUBWOOFER_SPEAKER);
    name.add("group_id", speaker.group_id());
    return name.onOneLine();
}

} // namespace kio::driver
