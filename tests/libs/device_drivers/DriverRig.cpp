/*
 * Builds filter documents and the responses expected from them, and wraps the driver's calls for
 * the tests. The document and the expected response both start from blockOf(), so they agree on
 * the filters, while gain and delay are written as attributes in one and computed in the other.
 */
#include "DriverSuite.h"

#include "libs/filter_sets/Fixtures.h"

namespace test
{
namespace
{

constexpr int responseLength = 8192;

kavri::FIIRBlock blockOf(unsigned channel, int sampleRate)
{
    // The number of taps follows the rate: 918 at 44100, 1000 at 48000, 2000 at 96000. The second
    // tap moves by 7 samples per channel, so mixed-up channels show as a large error.
    kavri::FIIRBlock block{Samples(sampleRate / 48), {{-1.98f, 0.9802f, 0.001f * (channel + 1), -0.0005f}}};
    block.taps[200] = 0.5f;
    block.taps[210 + 7 * channel] = -0.25f;
    return block;
}

} // namespace

int Recorder::processCapturedData(const float* block, unsigned count)
{
    // The driver may deliver blocks while a test polls samples(), so both take the lock.
    const std::scoped_lock lock(mutex);
    recorded.insert(recorded.end(), block, block + count);
    return 0;
}

Samples Recorder::samples() const
{
    const std::scoped_lock lock(mutex);
    return recorded;
}

std::string filterDocument(unsigned channels)
{
    std::string elements;
    for (unsigned channel = 0; channel < channels; ++channel)
    {
        std::string blocks;
        for (const int rate : virtual_device::sampleRates)
            blocks += blockXml(rate, blockOf(channel, rate));
        const auto number = std::to_string(channel);
        elements += channelXml(static_cast<int>(channel), blocks,
                               "Name='../Box " + number + "' GaindB='-" + number + "' Delayms='" + number + "'");
    }
    return "<Kavri>\n<Tonvale ProjectName='Küche' Technology='Live'>" + elements + "</Tonvale></Kavri>";
}

Samples expectedResponse(unsigned channel, int sampleRate)
{
    auto response = responseOf(blockOf(channel, sampleRate), responseLength);
    for (float& sample : response)
        sample *= juce::Decibels::decibelsToGain(-static_cast<float>(channel));
    // The delay is one millisecond per channel, rounded to samples: channel 3 at 44100 gives
    // 132.3, so 132 zeros go in front.
    response.insert(response.begin(), juce::roundToInt(channel * sampleRate / 1000.0), 0.0f);
    return response;
}

double errorDb(const Samples& actual, const Samples& expected, std::size_t offset)
{
    // An offset past the end leaves nothing to compare instead of an invalid range. The resize
    // then pads with zeros, so a missing tail counts as error.
    Samples compared(actual.begin() + std::min(offset, actual.size()), actual.end());
    compared.resize(expected.size());
    return errorDb(compared, expected, 0, expected.size());
}

void DriverRig::startDevice(virtual_device::Options options, double speed)
{
    options.speed = speed;
    options.noiseDb = -200;
    options.sweepSeconds = 0.5;
    options.announced = false;
    // The session goes first, because it is connected to the unit that is about to be replaced.
    // The move gives the options away, so the protocol is read from the processor afterwards.
    session.reset();
    unit.emplace(std::move(options));

    // A loaded machine must not make the driver give up.
    if (processor().options.protocol == virtual_device::Protocol::tcp)
        device_settings::boundedWaits.set(false, settings);
    else
        device_settings::callTimeoutMs.set(static_cast<int>(patience.count()), settings);
}

std::string DriverRig::lastError()
{
    tonvale_io::TextBuffer text;
    device().getLastErrorMessage(text.data(), text.size());
    return text.c_str();
}

tonvale_io::EResult DriverRig::start(std::vector<unsigned> outputs, tonvale_io::ICaptureCallback* callback,
                                     unsigned sampleRate)
{
    return device().start(sampleRate, outputs.data(), static_cast<unsigned>(outputs.size()), callback);
}

tonvale_io::EResult DriverRig::play(tonvale_io::Device::EStimulus kind, std::vector<unsigned> channels)
{
    return device().playStimulus(kind, channels.data(), static_cast<unsigned>(channels.size()), nullptr);
}

tonvale_io::EResult DriverRig::load(unsigned slot, const std::string& document, ProgressLog* progress)
{
    return device().loadFilterSetFromXMLWithProgress(slot, document.c_str(), static_cast<unsigned>(document.size()),
                                                     progress);
}

tonvale_io::FilterSet* DriverRig::setIn(unsigned slot)
{
    tonvale_io::FilterSet* set = nullptr;
    // The null pointer makes this a mere question whether the set has a first filter.
    return device().getFilterSet(slot, 0, &set) && set->getFilter(0, nullptr) ? set : nullptr;
}

} // namespace test
