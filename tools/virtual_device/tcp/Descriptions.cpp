/*
 * Builds the replies from which a client learns what the device is and can do. Each function fills
 * a fresh message from constants, the options or the processor, and ClientSession calls it when
 * the matching request is answered. Figures of the filter engine and of the sweep travel as text,
 * as Name=value pairs separated by semicolons.
 */
#include "Descriptions.h"

#include "virtual_device/FilterResponses.h"
#include "virtual_device/Front.h"

namespace virtual_device
{
namespace
{

using namespace kavriio;

constexpr unsigned messageLimitBytes = 4096;
constexpr int plainFirTaps = 8192;

// A further topology needs an entry here, or describeTopologies throws std::out_of_range.
const std::map<Topology, const char*> topologyNames{
    {Topology::fiir, "FIIR"}, {Topology::fir, "FIR"}, {Topology::drfir, "DRFIR"}, {Topology::drfir2, "DRFIR2"}};

std::string parametersOf(Topology topology, int sampleRate)
{
    const auto taps = [](int count) { return "NbrOfFIRTaps=" + std::to_string(count); };
    if (topology == Topology::fiir)
        return taps(fiirTaps(sampleRate)) + ";NbrOfIIRSections=" + std::to_string(fiirSections);
    // The two dual-rate topologies report the tap count of their high-rate path alone.
    return taps(topology == Topology::fir ? plainFirTaps : highRateTaps);
}

std::string parametersOf(const Sweep& sweep)
{
    juce::String text;
    text << "StartFreq=" << sweep.startHz << ";EndFreq=" << sweep.endHz << ";FadeOutTailHz=" << sweep.fadeOutHz
         << ";Length=" << sweep.length << ";Silence=" << sweep.silence << ";Periods=1";
    return text.toStdString();
}

void addOutputs(Unit::Device& device, unsigned outputs)
{
    using Channel = Unit::Device::ChannelInfo;
    // One configuration holds all sample rates and all outputs, so the client is offered the same
    // channels at every rate.
    auto& configuration = *device.add_configurations();
    configuration.mutable_samplerates()->Add(sampleRates.begin(), sampleRates.end());

    for (unsigned output = 0; output < outputs; ++output)
    {
        // The same index goes into the configuration and into the output's own record, which ties
        // the two lists together.
        configuration.add_channels(output);
        auto& channel = *device.add_outputchannels();
        channel.set_name(loudspeakerName(output, outputs));
        channel.set_type(isSubwoofer(output, outputs) ? Channel::Type_kSubWoofer : Channel::Type_kLarge);
        channel.set_channelindex(output);
    }
}

} // namespace

ProtocolInfo describeProtocol()
{
    ProtocolInfo info;
    info.set_versioninfo(ProtocolVersion_kVersion);
    info.set_messagelimit(messageLimitBytes);
    return info;
}

Unit describeUnit(const Processor& processor)
{
    Unit unit;
    unit.set_manufacturer(manufacturerName);
    unit.set_name(modelName);
    unit.set_serialnumber(serialNumber);
    unit.set_capabilities(Unit::Caps_kVolume | Unit::Caps_kAudioDataCallback);
    unit.set_maxchannelattenuation_db(Processor::maxAttenuationDb);

    // The only device has index 0, which is the deviceindex that the replies of ClientSession
    // carry.
    auto& device = *unit.add_devices();
    device.set_name(processor.options.name);
    addOutputs(device, processor.outputs);
    for (unsigned index = 0; index < Processor::slotCount; ++index)
    {
        // Copied once, so that occupancy and name come from the same state of the slot.
        const auto slot = processor.getSlot(index);
        // An empty slot gets a record too, which keeps a record's position in the list equal to
        // its slot index.
        auto& record = *device.add_filterslots();
        record.set_isoccupied(slot.isOccupied());
        if (slot.isOccupied())
            record.set_name(slot.name);
    }
    return unit;
}

TopologyInfo describeTopologies(Topology topology)
{
    TopologyInfo info;
    // One entry for each rate, since the tap count can depend on it, as it does for fiir.
    for (const int sampleRate : sampleRates)
    {
        auto& entry = *info.add_topologies();
        entry.set_name(topologyNames.at(topology));
        entry.set_samplerate(sampleRate);
        entry.set_information(parametersOf(topology, sampleRate));
    }
    return info;
}

StimulusInfo describeStimuli(const Options& options)
{
    StimulusInfo info;
    // The field takes whole milliseconds: 12.6 becomes 13.
    info.set_stimuluslatencymilliseconds(juce::roundToInt(options.latencyMs));
    for (const int sampleRate : sampleRates)
        for (const auto stimulus : {Stimulus_kSineLogSweep, Stimulus_kNoise, Stimulus_kSubwooferLevelCal})
        {
            auto& entry = *info.add_stimulusinformation();
            entry.set_stimulus(stimulus);
            entry.set_samplerate(sampleRate);
            // Only the log sweep is described by a Sweep, which is made anew for each rate because
            // it depends on the rate as well as on the chosen length.
            entry.set_information(
                stimulus == Stimulus_kSineLogSweep ? parametersOf(Sweep(options.sweepSeconds, sampleRate)) : "");
        }
    return info;
}

} // namespace virtual_device
