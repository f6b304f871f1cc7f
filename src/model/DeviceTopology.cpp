/*
 * Asks a device which filter sizes it can run and turns its text answers into maps from sample
 * rate to parameters. queryTopology puts each entry of the question table to ask, which walks
 * through the standard rates and hands a successful answer to parseAnswer. A topology that the
 * device refuses gets no entry at all. sampleRatesOf and legacyFiirParameters work on such maps
 * without needing a device.
 */
#include "model/DeviceTopology.h"

#include "core/Log.h"
#include "core/Prompts.h"
#include "core/SampleRates.h"
#include "core/Text.h"
#include "device_api/SoftwareTopology.h"

#include <set>

namespace kavri
{
namespace
{

constexpr unsigned answerCapacity = 500;

struct Question
{
    const char* topology;
    const char* requiredKeys;
};

// The required keys are joined by semicolons because parseAnswer splits them there.
constexpr Question questions[] = {{topology_names::fiir, "NbrOfFIRTaps;NbrOfIIRSections"},
                                  {topology_names::fir, "NbrOfFIRTaps"}};

/** Malformed pairs only matter when a required key is missing too. */
juce::Result parseAnswer(const juce::String& answer, const Question& question, juce::StringPairArray& parameters)
{
    // Starts with every required key and strikes out those that turn up, so whatever is left at
    // the end is missing. For FIIR, the answer "NbrOfFIRTaps=512" leaves NbrOfIIRSections and
    // fails.
    auto missing = juce::StringArray::fromTokens(question.requiredKeys, ";", "");
    juce::String errors;

    for (const auto& pair : juce::StringArray::fromTokens(answer.trim(), ";", ""))
    {
        // The equals sign and the space each end a token, so "A=5" and "A 5" give two pieces, but
        // "A = 5" gives four, two of them empty, and is rejected. The empty pair after a trailing
        // semicolon is rejected here as well.
        const auto pieces = juce::StringArray::fromTokens(pair.trim(), "= ", "");
        if (pieces.size() != 2)
        {
            errors << "Couldn't extract value pair for given parameter '" << pair.trim() << "'\n";
            continue;
        }

        // A key that is not required is logged but still stored, which is how SubSampling reaches
        // getProcessingSampleRates. A repeated key is logged too, as its first occurrence has
        // already been struck out, and its last value wins.
        if (!missing.contains(pieces[0], true))
            KAVRI_LOG(warning, "Device::getTopologyInformation returned erroneous parameter "
                                   << pieces[0] << " for " << question.topology << " topology");
        missing.removeString(pieces[0], true);
        parameters.set(pieces[0], pieces[1]);
    }

    if (missing.isEmpty())
        return juce::Result::ok();
    return juce::Result::fail(errors + "Device::getTopologyInformation missing parameters '" +
                              missing.joinIntoString(",") + "' for " + question.topology + " topology");
}

juce::Result unexpectedResult(tonvale_io::EResult result)
{
    return juce::Result::fail("Device::getTopologyInformation returned:\n'" + resultToString(result) +
                              "'\n\nValid responses are Result_kSamplerateNotSupported, Result_kTopologyNotSupported "
                              "or Result_kOk (when topology information is set)");
}

/** Nothing when the device does not run the topology. */
std::optional<TopologyParameters> ask(const juce::String& name, const tonvale_io::Device& device,
                                      const Question& question)
{
    KAVRI_LOG(info, "Device '" << name << "' topology information:");
    TopologyParameters answers;

    for (const auto rate : getStandardSampleRates())
    {
        // Zeroed and one character longer than the capacity given to the device, so the text still
        // ends in a null when all 500 characters are filled.
        std::array<char, answerCapacity + 1> text{};
        const auto result = device.getTopologyInformation(question.topology, rate, text.data(), answerCapacity);
        // An unsupported rate costs only that rate, whereas an unsupported topology below also
        // discards the answers already collected for it.
        if (result == tonvale_io::Result_kSamplerateNotSupported)
        {
            KAVRI_LOG(info, "Device '" << name << "' doesn't support " << rate << " sample rate");
            continue;
        }
        if (result == tonvale_io::Result_kTopologyNotSupported)
        {
            KAVRI_LOG(warning, "Device '" << name << "' doesn't support " << question.topology << " topology");
            return std::nullopt;
        }

        const bool answered = result == tonvale_io::Result_kOk;
        if (answered)
            KAVRI_LOG(info, "FS: " << rate << " - '" << text.data() << "'");

        juce::StringPairArray parameters;
        const auto outcome =
            answered ? parseAnswer(toJuceString(text.data()), question, parameters) : unexpectedResult(result);
        if (outcome.failed())
        {
            Prompts::get().showMessageAsync(Prompts::Icon::WarningIcon, "Topology information error",
                                            outcome.getErrorMessage());
            // Leaves the loop before the store, so a half-parsed answer is dropped. If the very
            // first answer is bad, the result is an empty map rather than nothing, and the
            // topology is entered without rates.
            break;
        }
        answers[rate] = parameters;
    }
    return answers;
}

} // namespace

DeviceTopology queryTopology(const juce::String& deviceName, const tonvale_io::Device& device)
{
    DeviceTopology topology;
    for (const auto& question : questions)
    {
        // Caught for each question on its own, so an exception during FIIR still lets FIR be
        // asked. The rates read before the exception are lost with the local map in ask.
        try
        {
            if (auto answers = ask(deviceName, device, question))
                topology[question.topology] = std::move(*answers);
        }
        catch (const std::exception& exception)
        {
            KAVRI_LOG(error, "Device::getTopologyInformation generated exception: " << exception.what());
        }
    }
    return topology;
}

std::vector<unsigned> sampleRatesOf(const DeviceTopology& topology)
{
    // The set both sorts and merges: FIIR at 44100 and 48000 with FIR at 48000 and 96000 gives
    // 44100, 48000, 96000.
    std::set<unsigned> rates;
    for (const auto& [name, answers] : topology)
        for (const auto& [rate, parameters] : answers)
            rates.insert(rate);
    return {rates.begin(), rates.end()};
}

TopologyParameters legacyFiirParameters()
{
    TopologyParameters parameters;
    for (const auto rate : getStandardSampleRates())
    {
        // Sizes are stored as text, like those parsed from a device, so that getTopologyValue can
        // read both alike.
        parameters[rate].set(topology_keys::firTaps, juce::String(tonvale_io::softwareFirTaps(rate)));
        parameters[rate].set(topology_keys::iirSections, juce::String(tonvale_io::softwareIirSections));
    }
    return parameters;
}

} // namespace kavri
