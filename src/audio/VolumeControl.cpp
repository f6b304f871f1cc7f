/*
 * Controls a sound card's volume and mute switch through the ALSA mixer. Opening picks a mixer by
 * device name, loads its elements and succeeds only if a usable fader is found. Reading and
 * setting then lock the mutex, look the fader up again and convert between ALSA's integer range
 * and 0 to 1. A table of function pointers selects the playback or capture calls, so both
 * directions share the rest of the code.
 */
#include "VolumeControl.h"

#include <alsa/asoundlib.h>

namespace kavri::audio
{

namespace
{

/** ALSA has each of these once for playback and once for capture. */
struct FaderAccess
{
    // In order of preference.
    std::array<const char*, 3> usualNames;
    decltype(&snd_mixer_selem_has_playback_volume) hasVolume;
    decltype(&snd_mixer_selem_get_playback_volume_range) getRange;
    decltype(&snd_mixer_selem_get_playback_volume) getVolume;
    decltype(&snd_mixer_selem_set_playback_volume_all) setVolume;
    decltype(&snd_mixer_selem_set_playback_switch_all) setSwitch;
};

FaderAccess accessFor(VolumeControl::Direction direction)
{
    if (direction == VolumeControl::Direction::playback)
        return {{"Master", "PCM", "Speaker"},
                snd_mixer_selem_has_playback_volume,
                snd_mixer_selem_get_playback_volume_range,
                snd_mixer_selem_get_playback_volume,
                snd_mixer_selem_set_playback_volume_all,
                snd_mixer_selem_set_playback_switch_all};
    return {{"Capture", "Mic", "Line"},
            snd_mixer_selem_has_capture_volume,
            snd_mixer_selem_get_capture_volume_range,
            snd_mixer_selem_get_capture_volume,
            snd_mixer_selem_set_capture_volume_all,
            snd_mixer_selem_set_capture_switch_all};
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

juce::String mixerNameFor(const juce::String& deviceName)
{
    // ALSA moves from -1 to the first card and returns to -1 after the last.
    for (int card = -1; snd_card_next(&card) == 0 && card >= 0;)
    {
        char* name = nullptr;
        if (snd_card_get_name(card, &name) != 0)
            continue;

        // ALSA allocates the name with malloc, so it must be released with free.
        const std::unique_ptr<char, decltype(&std::free)> owned(name, std::free);
        // The device name may continue after the card's: "USB Audio, Front" matches a card called
        // "USB Audio".
        if (deviceName.startsWith(juce::String::fromUTF8(name)))
            return "hw:" + juce::String(card);
    }
    return "default";
}

} // namespace

std::unique_ptr<VolumeControl> VolumeControl::open(const juce::String& deviceName, Direction direction)
{
    // Having no mixer is normal, and ALSA would say so in eight lines on the terminal.
    snd_lib_error_set_handler(ignoreAlsaError);

    snd_mixer_t* handle = nullptr;
    if (snd_mixer_open(&handle, 0) != 0)
        return nullptr;

    // Takes ownership before the remaining steps, so that a failure in any of them closes the
    // mixer.
    std::unique_ptr<VolumeControl> control(new VolumeControl(Mixer(handle, snd_mixer_close), direction));
    // The order matters: elements exist only after the mixer is attached, the simple element class
    // registered and the mixer loaded. No lock is needed for the search, as nobody else has the
    // object yet.
    const bool usable = snd_mixer_attach(handle, mixerNameFor(deviceName).toRawUTF8()) == 0 &&
                        snd_mixer_selem_register(handle, nullptr, nullptr) == 0 && snd_mixer_load(handle) == 0 &&
                        control->findFader() != nullptr;
    return usable ? std::move(control) : nullptr;
}

snd_mixer_elem_t* VolumeControl::findFader()
{
    // Applies pending additions and removals before the walk. This may free elements, so callers
    // hold the mutex for as long as they use the returned pointer.
    snd_mixer_handle_events(mixer.get());

    const auto access = accessFor(direction);
    // Names form the outer loop, so "Master" wins over "PCM" wherever they stand in the mixer. The
    // string view makes the comparison one of contents, not of pointers.
    for (const std::string_view name : access.usualNames)
        for (auto* fader = snd_mixer_first_elem(mixer.get()); fader != nullptr; fader = snd_mixer_elem_next(fader))
            if (snd_mixer_selem_get_name(fader) == name && access.hasVolume(fader) != 0)
                return fader;
    return nullptr;
}

bool VolumeControl::set(bool mute, float volume)
{
    const std::scoped_lock locked(mutex);
    const auto access = accessFor(direction);
    auto* fader = findFader();

    long lowest = 0, highest = 0;
    if (fader == nullptr || access.getRange(fader, &lowest, &highest) != 0)
        return false;

    // The result is not checked, so the return value speaks only for the volume.
    access.setSwitch(fader, mute ? 0 : 1);
    // With a range of 10 to 110, a volume of 0.25 gives 25 steps and the value 35.
    const auto steps = std::lround(std::clamp(volume, 0.0f, 1.0f) * static_cast<float>(highest - lowest));
    return access.setVolume(fader, lowest + steps) == 0;
}

float VolumeControl::getVolume()
{
    const std::scoped_lock locked(mutex);
    const auto access = accessFor(direction);
    auto* fader = findFader();

    long lowest = 0, highest = 0, value = 0;
    // An empty range is refused because it would divide by zero below. Only the front left channel
    // is read, whereas set() writes all channels.
    if (fader == nullptr || access.getRange(fader, &lowest, &highest) != 0 || highest <= lowest ||
        access.getVolume(fader, SND_MIXER_SCHN_FRONT_LEFT, &value) != 0)
        return -1.0f;
    return static_cast<float>(value - lowest) / static_cast<float>(highest - lowest);
}

} // namespace kavri::audio
