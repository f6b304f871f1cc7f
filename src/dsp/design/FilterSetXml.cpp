/*
 * Writes a project's filters and channel settings into one XML tree. buildFilterSetXml sorts the
 * channels by output and has addChannel add an element for each, in which addFilter writes a
 * mixed-phase and a minimum-phase block per rate. Failure travels up as false and ends in null, so
 * a caller never gets a document that lacks one of these filters. The helpers rely on the lock
 * that buildFilterSetXml holds throughout.
 */
#include "FilterSetXml.h"

#include "DesignState.h"

#include "core/Features.h"
#include "core/Product.h"
#include "core/Text.h"

namespace
{

using juce::XmlElement;
using kavri::KavriDocument;

constexpr auto filterSetNamespace = "urn:kavri:filterset:1";
// Nine significant digits are enough to restore any 32-bit float exactly.
constexpr int significantDigits = 9;

void setNumber(XmlElement& element, const char* name, double value)
{
    element.setAttribute(name, juce::String(numberToText(value, significantDigits)));
}

XmlElement& addFir(XmlElement& block, std::size_t tapCount, const juce::String& taps)
{
    auto& fir = *block.createNewChildElement("FIR");
    fir.setAttribute("NbrOfTaps", static_cast<int>(tapCount));
    fir.createNewChildElement("taps")->addTextElement(taps);
    return fir;
}

void addSections(XmlElement& block, std::span<const kavritoolbox::FiirSection> sections)
{
    auto& iir = *block.createNewChildElement("IIR");
    iir.setAttribute("NbrOfSections", static_cast<int>(sections.size()));
    // The values carry no names, so a reader can tell them apart only by this order.
    for (const auto& section : sections)
        iir.createNewChildElement("section")->addTextElement(
            floatArrayToText(std::array{section.a1, section.a2, section.b0, section.b1}));
}

XmlElement& addBlock(XmlElement& channel, const juce::String& topology, unsigned sampleRate)
{
    auto& block = *channel.createNewChildElement("Coefficients");
    block.setAttribute("Topology", topology);
    block.setAttribute("Fs", static_cast<int>(sampleRate));
    return block;
}

bool addFilter(XmlElement& channel, const juce::String& topology, const kavri::FiltersForSampleRate& filters,
               bool minPhase)
{
    const bool withSections = topology.equalsIgnoreCase(kavri::topology_names::fiir);
    const auto& fiir = minPhase ? filters.minPhaseFIIR : filters.mixedPhaseFIIR;
    const auto& fir = minPhase ? filters.minPhaseFIR : filters.mixedPhaseFIR;
    // The test comes before anything is added, so a missing filter leaves no half-written block
    // behind.
    if (withSections ? !fiir : fir.empty())
        return false;

    auto& block = addBlock(channel, topology, filters.sr);
    block.setAttribute("MinPhase", minPhase ? 1 : 0);

    // A mixed-phase filter is late by the time correction's length less one sample: 4800 taps give
    // 4799. The test for an empty FIR keeps the unsigned subtraction from wrapping round.
    const auto latency = minPhase || filters.timeCorrFIR.empty() ? 0 : filters.timeCorrFIR.size() - 1;
    block.createNewChildElement("Extra")->addTextElement("Gain=0.000000;Delay=" + juce::String(latency));

    const auto taps = withSections ? fiir->firTaps() : std::span<const float>(fir);
    addFir(block, taps.size(), floatArrayToText(taps));
    if (withSections)
        addSections(block, fiir->sections);
    return true;
}

void addModel(XmlElement& channel, std::span<const float> response, unsigned sampleRate)
{
    auto& block = addBlock(channel, kavri::topology_names::fir, sampleRate);
    block.setAttribute("Model", 1);

    // These taps are the raw bytes of the floats in Base64, not decimal text as in addFilter; the
    // two attributes below tell a reader how to decode them.
    auto& fir = addFir(block, response.size(), juce::Base64::toBase64(response.data(), response.size_bytes()));
    fir.setAttribute("isBinaryData", 1);
    fir.setAttribute("isBigEndian", 0);
}

float peakBoostDb(const kavri::ChannelFilters& filters, std::span<const unsigned> rates)
{
    // Starting from 0 keeps the result from going negative: a highest value of -3 dB reports 0,
    // while 2 dB at one rate and 4 dB at another report 4.
    float peak = 0;
    for (const unsigned rate : rates)
        if (const auto* atRate = filters.findFilters(rate); atRate && !atRate->mixedPhaseFIIRSpectrum.empty())
            peak = std::max(peak, std::ranges::max(atRate->mixedPhaseFIIRSpectrum));
    return peak;
}

/** Where a subwoofer's band ends, or another loudspeaker's begins; 0 without a crossover. */
float crossoverHz(const KavriDocument& document, unsigned channel)
{
    const auto found = document.chtargets.find(channel);
    if (found == document.chtargets.end())
        return 0;

    const auto& target = found->second;
    // A subwoofer with its low-pass on at 80 Hz gives 80; with only a high-pass on it gives 0.
    if (document.getChannelInfo(channel).isSubwoofer)
        return target.LPSlopeOn ? target.f_LP : 0;
    return target.HPSlopeOn ? target.f_HP : 0;
}

bool addChannel(XmlElement& header, KavriDocument& document, unsigned channel, std::int64_t number,
                const juce::String& topology, bool withModel)
{
    const auto data = document.findChannelData(channel);
    const auto filters = document.getChannelFilters(channel);
    const auto info = document.getChannelInfo(channel);
    const auto rates = document.getProcessingSampleRates();
    if (data == nullptr || rates.empty())
        return false;

    auto& element = *header.createNewChildElement("Channel");
    element.setAttribute("Name", juce::String(info.name));
    element.setAttribute("Number", juce::String(number));
    // Gain and delay that are already built into the filter are written as 0, or they would be
    // applied twice.
    setNumber(element, "GaindB", document.gainDelayInFilter ? 0 : data->gainCorrection_dB);
    setNumber(element, "Delayms", document.gainDelayInFilter ? 0 : data->delayCorrection_ms);
    setNumber(element, "MaxFilterGaindB", peakBoostDb(*filters, rates));
    setNumber(element, "xoverFreq", crossoverHz(document, channel));
    if (info.isSubwoofer)
        element.setAttribute("Subwoofer", 1);

    // Both phase types must exist at every rate. Failing here leaves a partial channel element,
    // which goes when buildFilterSetXml drops the whole tree.
    for (const unsigned rate : rates)
        for (const bool minPhase : {false, true})
            if (const auto* atRate = filters->findFilters(rate);
                atRate == nullptr || !addFilter(element, topology, *atRate, minPhase))
                return false;

    if (withModel)
        addModel(element, data->avgImpResp, document.srPlay);
    return true;
}

XmlElement& addHeader(XmlElement& root, const KavriDocument& document)
{
    auto& header = *root.createNewChildElement(filterSetHeaderTag);
    header.setAttribute("FileName", document.title + ".filter");
    header.setAttribute("ProjectName", document.title);
    header.setAttribute("Technology", "Tonvale");
    header.setAttribute("ChannelCount", static_cast<int>(document.channels));
    header.setAttribute("CreationDate", document.filterCreationDate);
    header.setAttribute("CreationTime", document.filterCreationTime);
    header.setAttribute("Creator", product::displayName);
    header.setAttribute("CreatorVersion", product::version);
    header.setAttribute("NumberRepresentation", "float");
    return header;
}

} // namespace

std::unique_ptr<XmlElement> buildFilterSetXml(KavriDocument& document, const juce::String& topology, bool withModel,
                                              int offset)
{
    const juce::ScopedLock locked(document.lock);

    // The multimap keeps both of two channels that share an output, and puts the lowest output
    // first, on which the shift below relies.
    std::multimap<unsigned, unsigned> channelsByOutput;
    for (const unsigned channel : allChannels(document))
        channelsByOutput.emplace(document.getOutputOf(channel), channel);
    if (channelsByOutput.empty() || channelsByOutput.contains(KavriDocument::noOutput))
        return nullptr;

    auto root = std::make_unique<XmlElement>(features::filterSetRootName.get());
    root->setAttribute("xmlns", filterSetNamespace);
    auto& header = addHeader(*root, document);

    // Outputs 2 and 3 with an offset of 0 give a shift of -2 and the numbers 1 and 2; without an
    // offset they become 3 and 4, since numbers count from 1. The signed 64-bit type keeps a
    // downward shift from wrapping.
    const std::int64_t shift = offset == noChannelOffset ? 0 : std::int64_t{offset} - channelsByOutput.begin()->first;
    for (const auto& [output, channel] : channelsByOutput)
        if (!addChannel(header, document, channel, output + shift + 1, topology, withModel))
            return nullptr;
    return root;
}
