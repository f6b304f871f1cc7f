/*
 * Converts between WAV files and one sample vector per channel. Both directions pass JUCE an array
 * of channel pointers, for which resizeAll first gives the channels a common length.
 */
#include "WavFile.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace virtual_device
{
namespace
{

constexpr int floatBits = 32;
constexpr int longestFileSamples = 20 * fileSampleRate;

// The pointers hold only until a channel is resized again. Samples that are added are zero.
std::vector<float*> resizeAll(std::vector<Samples>& channels, std::size_t length)
{
    std::vector<float*> starts;
    for (auto& channel : channels)
    {
        channel.resize(length);
        starts.push_back(channel.data());
    }
    return starts;
}

bool writeInPlace(const juce::File& file, std::vector<Samples>& channels)
{
    auto stream = file.createOutputStream();
    const auto count = static_cast<int>(channels.size());
    const std::unique_ptr<juce::AudioFormatWriter> writer(
        juce::WavAudioFormat().createWriterFor(stream.get(), fileSampleRate, count, floatBits, {}, 0));
    if (writer == nullptr)
        return false;
    // Released only now because JUCE takes the stream over only when it does create a writer.
    // Before that, the early return still deletes it.
    std::ignore = stream.release(); // now the writer's

    // Needs at least one channel, which writeWav checks beforehand.
    const auto length = std::ranges::max_element(channels, {}, &Samples::size)->size();
    return writer->writeFromFloatArrays(resizeAll(channels, length).data(), count, static_cast<int>(length));
}

} // namespace

std::vector<Samples> readWav(const juce::File& file)
{
    auto stream = file.createInputStream();
    // The `true` makes JUCE delete the stream itself when it cannot create a reader, so releasing
    // it here does not leak.
    const std::unique_ptr<juce::AudioFormatReader> reader(
        stream != nullptr ? juce::WavAudioFormat().createReaderFor(stream.release(), true) : nullptr);
    if (reader == nullptr || reader->sampleRate != fileSampleRate || reader->lengthInSamples < 1 ||
        reader->lengthInSamples > longestFileSamples)
        throw std::runtime_error(file.getFullPathName().toStdString() + " is not an impulse response at 48 kHz");

    std::vector<Samples> channels(reader->numChannels);
    const auto length = static_cast<int>(reader->lengthInSamples);
    reader->read(resizeAll(channels, length).data(), static_cast<int>(channels.size()), 0, length);
    return channels;
}

bool writeWav(const juce::File& file, std::vector<Samples> channels)
{
    // Written next to the target and then moved over it. The writer is gone by then, and so has
    // completed the header. If a step fails, the target stays as it was and the temporary file is
    // deleted.
    const juce::TemporaryFile replacement(file);
    return !channels.empty() && writeInPlace(replacement.getFile(), channels) &&
           replacement.overwriteTargetFileWithTemporary();
}

} // namespace virtual_device
