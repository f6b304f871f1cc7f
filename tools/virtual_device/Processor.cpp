/*
 * Simulates an audio device in a room, with its settings, filter slots, stimulus and microphone. A
 * clock thread renders one block after another: noise, plus the current playback, clipped and
 * copied to each listener. Calls from other threads change the state under the same mutex, so a
 * change takes effect between blocks. Private helpers such as pathOf and activeFiltersChanged do
 * not lock, but rely on their caller.
 */
#include "Processor.h"

#include "WavFile.h"

#include "filter_sets/dual_rate/FftConvolve.h"

#include <iostream>

namespace virtual_device
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr unsigned stereo = 2;

/** More lost time than this is not made up for, or a burst of silence would pass for a stimulus that comes late. */
constexpr std::chrono::milliseconds longestCatchUp{100};

Room makeRoom(const Options& options)
{
    if (options.room != juce::File())
        return Room::load(options.room);
    return Room::simulate(options.outputs > 0 ? options.outputs : stereo);
}

float gainOf(double decibels)
{
    return static_cast<float>(std::pow(10, decibels / 20));
}

double limited(double decibels, double lowest, double highest)
{
    // std::clamp would let NaN through, since every comparison with it is false. Infinities are
    // simply limited.
    if (std::isnan(decibels))
        throw std::invalid_argument("The level is not a number");
    return std::clamp(decibels, lowest, highest);
}

} // namespace

// Each initializer reads members set before it, so the class must declare options, room, outputs
// and attenuationsDb in this order.
Processor::Processor(Options deviceOptions)
    : options(std::move(deviceOptions)),
      room(makeRoom(options)),
      outputs(options.outputs > 0 ? options.outputs : room.loudspeakers()),
      attenuationsDb(outputs)
{
    // Needs no lock, as the clock thread does not exist yet.
    activeFiltersChanged();
    clock = std::jthread([this](const std::stop_token& stopped) { runClock(stopped); });
}

double Processor::getVolumeDb() const
{
    const std::scoped_lock lock(mutex);
    return volumeDb;
}

void Processor::setVolumeDb(double decibels)
{
    const std::scoped_lock lock(mutex);
    volumeDb = limited(decibels, minVolumeDb, 0);
}

double Processor::getAttenuationDb(unsigned output) const
{
    const std::scoped_lock lock(mutex);
    return attenuationsDb.at(output);
}

void Processor::setAttenuationDb(unsigned output, double decibels)
{
    const std::scoped_lock lock(mutex);
    attenuationsDb.at(output) = limited(decibels, 0, maxAttenuationDb);
}

bool Processor::isFiltering() const
{
    const std::scoped_lock lock(mutex);
    return filtering;
}

void Processor::setFiltering(bool enabled)
{
    const std::scoped_lock lock(mutex);
    filtering = enabled;
    // The response file stays as it is, because it shows the active slot whether or not filtering
    // is on.
    if (playback)
        playback->pathsChanged();
}

unsigned Processor::getActiveSlot() const
{
    const std::scoped_lock lock(mutex);
    return activeSlot;
}

void Processor::setActiveSlot(unsigned slot)
{
    if (slot >= slotCount)
        throw std::out_of_range("No such slot");

    const std::scoped_lock lock(mutex);
    activeSlot = slot;
    activeFiltersChanged();
}

Slot Processor::getSlot(unsigned slot) const
{
    const std::scoped_lock lock(mutex);
    return slots.at(slot);
}

void Processor::setSlot(unsigned slot, Slot content)
{
    const std::scoped_lock lock(mutex);
    slots.at(slot) = std::move(content);
    if (slot == activeSlot)
        activeFiltersChanged();
}

void Processor::activeFiltersChanged()
{
    if (playback)
        playback->pathsChanged();
    if (options.responseFile == juce::File())
        return;

    // Written at a fixed rate, whatever the device's current one. A failure is only reported, and
    // the device carries on.
    std::vector<Samples> responses;
    for (unsigned output = 0; output < outputs; ++output)
        responses.push_back(slots[activeSlot].response(output, fileSampleRate));
    if (!writeWav(options.responseFile, std::move(responses)))
        std::cerr << "Cannot write " << options.responseFile.getFullPathName() << '\n';
}

int Processor::getSampleRate() const
{
    const std::scoped_lock lock(mutex);
    return sampleRate;
}

void Processor::setSampleRate(int rate)
{
    if (std::ranges::count(sampleRates, rate) == 0)
        throw std::invalid_argument("Unsupported sample rate");

    const std::scoped_lock lock(mutex);
    // A playback's signal was made for the old rate, so a real change ends it; setting the same
    // rate again does not.
    if (std::exchange(sampleRate, rate) != rate)
        playback.reset();
}

int Processor::play(Signal signal, std::vector<unsigned> outputsInTurn)
{
    // The test for emptiness must come first, since the maximum of an empty range is undefined.
    if (outputsInTurn.empty() || std::ranges::max(outputsInTurn) >= outputs)
        throw std::out_of_range("No such output");

    const std::scoped_lock lock(mutex);
    // Replaces a playback that is still running. The callback is called from processBlock, which
    // already holds the mutex.
    playback.emplace(makeSignal(signal, options.sweepSeconds, sampleRate), std::move(outputsInTurn),
                     [this](unsigned output) { return pathOf(output); });
    playsSweeps = signal == Signal::sweep;
    return ++playbackCount;
}

const Playback* Processor::findPlayback(std::optional<int> playbackNumber) const
{
    // No number means the current playback. An outdated number finds nothing, so an old stop
    // cannot end a newer stimulus, and its progress reads as 1.
    return playback && playbackNumber.value_or(playbackCount) == playbackCount ? &*playback : nullptr;
}

void Processor::stop(std::optional<int> playbackNumber)
{
    const std::scoped_lock lock(mutex);
    if (findPlayback(playbackNumber) != nullptr)
        playback.reset();
}

float Processor::getProgress(std::optional<int> playbackNumber) const
{
    const std::scoped_lock lock(mutex);
    const auto* current = findPlayback(playbackNumber);
    return current != nullptr ? current->progress() : 1;
}

unsigned Processor::getPosition() const
{
    const std::scoped_lock lock(mutex);
    return position;
}

std::shared_ptr<MicrophoneTap> Processor::listen()
{
    const std::scoped_lock lock(mutex);
    auto tap = std::make_shared<MicrophoneTap>();
    // Only a weak reference is kept, so the caller must hold on to the tap; letting go of it ends
    // the listening.
    taps.push_back(tap);
    return tap;
}

Samples Processor::pathOf(unsigned output) const
{
    auto path = room.response(position, output, sampleRate);
    if (filtering)
        path = kavri::topology::fftConvolve(path, slots[activeSlot].response(output, sampleRate));
    // Latency becomes leading silence: 5 ms at 48 kHz puts 240 zeros in front.
    path.insert(path.begin(), juce::roundToInt(options.latencyMs * sampleRate / 1000), 0.0f);
    return path;
}

void Processor::addPlayback(Playback& current, Samples& block)
{
    Samples gains;
    // At a volume of -20 dB and an attenuation of 6 dB, the output is scaled by 10^(-26/20), about
    // 0.05, times the microphone's gain.
    for (const double attenuationDb : attenuationsDb)
        gains.push_back(microphoneGain * gainOf(volumeDb - attenuationDb));
    current.addTo(block, gains);

    if (current.progress() < 1)
        return;
    // Destroys the object behind current, which must not be used from here on. Only a sweep that
    // has played to its end moves the microphone on, and after the last position it returns to the
    // first.
    playback.reset();
    if (playsSweeps)
        position = (position + 1) % room.positions();
}

Processor::Seconds Processor::processBlock()
{
    const std::scoped_lock lock(mutex);

    Samples block(MicrophoneTap::blockSize);
    std::normal_distribution<float> noise;
    // The distribution has a standard deviation of 1, so the level is the noise's RMS.
    std::ranges::generate(block, [&, level = gainOf(options.noiseDb)] { return level * noise(noiseSource); });
    if (playback)
        addPlayback(*playback, block);
    for (float& sample : block)
        sample = std::clamp(sample, -1.0f, 1.0f);

    // Speed must not outrun a listener, for whom the stimulus would end long before it is heard.
    bool hurries = playback.has_value();
    std::erase_if(taps, [](const auto& tap) { return tap.expired(); });
    for (const auto& listener : taps)
        if (const auto tap = listener.lock())
        {
            tap->push(block);
            hurries = hurries && !tap->isBehind();
        }
    // 1024 samples at 48 kHz last 21.3 ms, or 5.3 ms at a speed of 4.
    return Seconds(MicrophoneTap::blockSize) / sampleRate / (hurries ? options.speed : 1);
}

void Processor::runClock(const std::stop_token& stopped)
{
    for (auto due = Clock::now(); !stopped.stop_requested(); std::this_thread::sleep_until(due))
    {
        const auto duration = std::chrono::duration_cast<Clock::duration>(processBlock());
        // Counts from the previous due time, so that late wake-ups do not add up. When 250 ms
        // late, it restarts 100 ms before now and gives up the other 150.
        due = std::max(due, Clock::now() - longestCatchUp) + duration;
    }
}

} // namespace virtual_device
