#pragma once

#include "MicrophoneTap.h"
#include "Options.h"
#include "Playback.h"
#include "Room.h"
#include "Signals.h"
#include "Slot.h"

#include <random>
#include <thread>

namespace virtual_device
{

/** The device behind its protocol: outputs, filters, loudspeakers, the room and a microphone, on a clock of their own.

    Any thread. An output, slot or rate that the device does not have throws a std::logic_error, which a front turns
    into a refusal.
*/
class Processor
{
public:
    static constexpr unsigned slotCount = 4;
    static constexpr double minVolumeDb = -80;
    static constexpr double maxAttenuationDb = 60;

    /** Sweeps peak near -26 dBFS, which the 20 dB of input gain that the program starts with make a good recording. */
    static constexpr double defaultVolumeDb = -32;

    /** The microphone clips from about 6 dB below full volume. */
    static constexpr float microphoneGain = 4;

    explicit Processor(Options deviceOptions);

    const Options options;
    const Room room;
    const unsigned outputs;

    double getVolumeDb() const;
    void setVolumeDb(double decibels);
    double getAttenuationDb(unsigned output) const;
    void setAttenuationDb(unsigned output, double decibels);
    bool isFiltering() const;
    void setFiltering(bool enabled);

    unsigned getActiveSlot() const;
    void setActiveSlot(unsigned slot);
    Slot getSlot(unsigned slot) const;
    void setSlot(unsigned slot, Slot content);

    /** Of the stimuli and the microphone. A change ends what is playing. */
    int getSampleRate() const;
    void setSampleRate(int rate);

    /** Plays the signal on these outputs in turn, in place of what is playing, and answers this playback's number. */
    int play(Signal signal, std::vector<unsigned> outputsInTurn);

    /** Given a number, these two only concern that playback. The progress is 1 when nothing plays. */
    void stop(std::optional<int> playbackNumber = {});
    float getProgress(std::optional<int> playbackNumber = {}) const;

    /** The microphone moves on, and round, after every sequence of sweeps that is played to its end. */
    unsigned getPosition() const;

    /** Receives the microphone from now on, for as long as it is held. */
    std::shared_ptr<MicrophoneTap> listen();

private:
    using Seconds = std::chrono::duration<double>;

    void runClock(const std::stop_token& stopped);

    /** Answers how long the block lasts on the wall clock. */
    Seconds processBlock();
    void addPlayback(Playback& current, Samples& block);
    Samples pathOf(unsigned output) const;
    /** Null unless it plays, and is the playback of this number when one is given. */
    const Playback* findPlayback(std::optional<int> playbackNumber) const;
    void activeFiltersChanged();

    mutable std::mutex mutex;
    double volumeDb = defaultVolumeDb;
    std::vector<double> attenuationsDb;
    bool filtering = true;
    std::array<Slot, slotCount> slots;
    unsigned activeSlot = 0;
    int sampleRate = fileSampleRate;
    unsigned position = 0;

    std::optional<Playback> playback;
    int playbackCount = 0;
    bool playsSweeps = false;
    std::minstd_rand noiseSource;
    std::vector<std::weak_ptr<MicrophoneTap>> taps;
    std::jthread clock;
};

} // namespace virtual_device
