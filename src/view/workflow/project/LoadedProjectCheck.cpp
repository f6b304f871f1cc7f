/*
 * Matches the devices named in a loaded project with those present and gathers the outcome in one
 * verdict. Both devices are looked up first; then the playback device is opened or replaced by the
 * present one, and the recording device after it. A rejection marks the verdict fatal but does not
 * stop the run, so the user can get several reasons at once. The project is written to only where
 * a present device is adopted.
 */
#include "LoadedProjectCheck.h"

#include "audio/AudioManager.h"
#include "audio/AudioPath.h"
#include "audio/capture/CaptureManager.h"
#include "core/Features.h"
#include "core/Log.h"
#include "core/Text.h"

namespace
{
/** One flag for each channel: whether it is a subwoofer. */
using SubwooferFlags = std::vector<bool>;

SubwooferFlags subwoofersOf(const kavri::KavriDocument& project)
{
    SubwooferFlags flags;
    for (unsigned channel = 0; channel < project.channels; ++channel)
        flags.push_back(project.getChannelInfo(channel).isSubwoofer);
    return flags;
}

SubwooferFlags subwoofersOf(const DeviceEntry& entry, bool customSystem, unsigned outputs)
{
    SubwooferFlags flags;
    for (unsigned output = 0; output < outputs; ++output)
        flags.push_back(AudioManager::getOutputChannelInfo(entry, customSystem, output, outputs).isSubwoofer);
    return flags;
}

/** Such as "5.1". */
juce::String layoutText(const SubwooferFlags& flags)
{
    // Channels that are not subwoofers count before the dot: false, false, true gives "2.1". The
    // order of the channels is lost here.
    return juce::String(std::ranges::count(flags, false)) + "." + juce::String(std::ranges::count(flags, true));
}

// Serves a single check: the verdict builds up in a member, so a second run() would add to the
// first one's remarks.
class LoadedProjectCheck
{
public:
    explicit LoadedProjectCheck(kavri::KavriDocument& loaded) : project(loaded) {}

    ProjectVerdict run()
    {
        // Both lookups come before any adoption, which overwrites the device names in the project.
        const auto candidates = findPlaybackDevices();
        const int recIndex = findRecordingDevice();

        if (candidates.empty())
        {
            adoptPresentPlaybackDevice();
        }
        else
        {
            choosePlaybackDevice(candidates);
            // A failed rate check leaves only a remark; the recording device is still selected
            // below.
            if (recIndex != CaptureManager::noDevice && !checkSampleRates(project, recIndex))
                remark(juce::translate("RecDeviceCannotBeOpened"), project.record);
        }

        if (recIndex == CaptureManager::noDevice)
            adoptPresentRecordingDevice();
        else
            capture.setDeviceIndex(recIndex);
        return verdict;
    }

private:
    void remark(const juce::String& pattern, const juce::String& name)
    {
        verdict.remarks.add(StringFormatter(pattern).arg(name));
    }

    // Nothing sets fatal back to false, so a later success cannot undo a rejection.
    void reject(const juce::String& reason)
    {
        verdict.remarks.add(reason);
        verdict.fatal = true;
    }

    std::vector<DeviceEntry> findPlaybackDevices()
    {
        if (project.playback.isEmpty())
        {
            reject("- No playback device defined in project");
            return {};
        }

        auto found = audio.findDevices(project.playback);
        if (found.empty())
        {
            remark(juce::translate("PlaybackDeviceNotAvailable"), deviceName);
            // A missing device bars the project only if layouts must match. The present device is
            // tried in both cases.
            verdict.fatal |= layoutMustMatch;
        }
        return found;
    }

    int findRecordingDevice()
    {
        if (project.record.isEmpty())
        {
            reject(juce::translate("NoRecDeviceInProject"));
            return CaptureManager::noDevice;
        }

        const int index = capture.findCaptureDevice(project.record);
        if (index == CaptureManager::noDevice)
            remark(juce::translate("RecDeviceNotAvailable"), project.record);
        return index;
    }

    void adoptPresentPlaybackDevice()
    {
        const auto present = audio.getCurrentDevice();
        if (!present.hasDevice())
            return;

        // The present device must have enough outputs and the playback rate. With 2 outputs for a
        // project of 6 channels, the first device is selected instead and the project keeps the
        // name it came with.
        if (present.getNumOutputChannels() < project.channels || present.lacksSampleRate(project.srPlay))
        {
            audio.selectDevice(0);
            return;
        }
        remark(juce::translate("NewProjectPlaybackDevice"), present.name);
        project.set(project.playback, present.getKey());
    }

    void choosePlaybackDevice(const std::vector<DeviceEntry>& candidates)
    {
        const auto projectLayout = layoutText(subwoofersOf(project));
        // The layout covers all outputs of the device, not just those the project uses. A "5.1"
        // project has 6 channels; a device with 8 outputs that reads "7.1" has enough of them, but
        // fits only when layouts need not match.
        const auto fits = [&](const DeviceEntry& entry)
        {
            const auto outputs = entry.getNumOutputChannels();
            return outputs >= project.channels &&
                   (!layoutMustMatch ||
                    layoutText(subwoofersOf(entry, project.customSystem, outputs)) == projectLayout);
        };

        // The first fitting candidate wins, so the order from findDevices decides between equals.
        if (const auto chosen = std::ranges::find_if(candidates, fits); chosen != candidates.end())
            openPlaybackDevice(*chosen);
        else
            reject(StringFormatter(juce::translate("PlaybackDeviceConfigMismatch")).arg(deviceName).arg(projectLayout));
    }

    void openPlaybackDevice(const DeviceEntry& chosen)
    {
        // The index is tested first, so a negative one never reaches selectDevice.
        if (const int index = audio.indexOf(chosen); index < 0 || !audio.selectDevice(index))
        {
            KAVRI_LOG(error, "Load project: Couldn't find output device '" << chosen.getKey() << "'");
            remark(juce::translate("PlaybackDeviceCannotBeOpened"), deviceName);
            audio.selectDevice(0);
        }
        else if (chosen.getNumOutputChannels() < project.channels)
        {
            // A device may count its outputs anew when it is opened.
            remark(juce::translate("PlaybackDeviceChannelMismatch"), deviceName);
        }
        else if (layoutMustMatch &&
                 subwoofersOf(chosen, project.customSystem, project.channels) != subwoofersOf(project))
        {
            // Equal counts can hide a different order: false, true, false and false, false, true
            // both read "2.1", but the subwoofer sits on another channel.
            reject(juce::translate("PlaybackDeviceConfigMismatch2"));
        }
        else
        {
            // The other paths leave this entry empty, and installProject then writes no
            // attenuations.
            verdict.playback = chosen;
        }
    }

    void adoptPresentRecordingDevice()
    {
        // Without the project's capture rate the present device is not adopted, and the project
        // keeps its recording name.
        if (std::ranges::count(capture.getDevice(capture.getDeviceIndex()).sampleRates, project.srCapture) == 0)
        {
            capture.setParameters(CaptureManager::noDevice);
            return;
        }
        remark(juce::translate("NewProjectRecDevice"), capture.getCaptureDeviceName(CaptureManager::NameForm::display));
        // The remark shows the display name, but the project stores the key, which
        // findCaptureDevice is given on the next load.
        project.set(project.record, capture.getCaptureDeviceName(CaptureManager::NameForm::key));
    }

    kavri::KavriDocument& project;
    AudioManager& audio = *AudioManager::getInstance();
    CaptureManager& capture = *CaptureManager::getInstance();
    const bool layoutMustMatch = features::deviceDefinesSpeakers.get();
    // The part after the first colon: "x:Speakers" gives "Speakers", and a name without a colon
    // gives nothing. Taken at construction, it still names the project's own device after another
    // has been adopted.
    const juce::String deviceName = project.playback.fromFirstOccurrenceOf(":", false, false);
    ProjectVerdict verdict;
};
} // namespace

ProjectVerdict checkLoadedProject(kavri::KavriDocument& project)
{
    return LoadedProjectCheck(project).run();
}
