/*
 * Keeps the project's speaker system, channel count and channel table in step with the set-up
 * page's boxes. refreshConfigurationControls() copies the document into the controls without
 * notifying; systemConfigurationChanged() and channelCountChanged() carry a choice the other way,
 * the first ending in a call to the second. speakerSystemId and customChannelCount hold the last
 * accepted choices, so a declined prompt can put a box back. A change that conflicts with existing
 * measurements is confirmed first and then clears the document.
 */
#include "SoundSetupComponent.h"

#include "audio/AudioManager.h"
#include "audio/capture/CaptureManager.h"
#include "core/Log.h"
#include "core/Prompts.h"
#include "model/KavriFileManager.h"
#include "model/hub/DataProxy.h"
#include "view/workflow/WorkflowManager.h"

namespace
{

struct SystemConfiguration
{
    const char* name;
    int channels; ///< 0 for the custom system
};

constexpr SystemConfiguration systemConfigurations[] = {{"Mono System", 1},
                                                        {"Stereo Speaker System", 2},
                                                        {"5.1 Speaker System", 6},
                                                        {"7.1 Speaker System", 8},
                                                        {"Custom System", 0}};
constexpr int stereo = 2;

// Yields 0 when there is no device. Of the systems, only the custom one, which needs 0 channels,
// then stays enabled.
int mostOutputsOfAnyDevice()
{
    const auto& audio = *AudioManager::getInstance();
    unsigned most = 0;
    for (int index = 0; index < audio.getNumDevices(); ++index)
        most = std::max(most, audio.getDeviceInfo(index).getNumOutputChannels());
    return static_cast<int>(most);
}

/** Gives a project whose channel table is empty one channel on each of the first outputs. */
void fillChannelTable(kavri::KavriDocument& document, const DeviceEntry& entry)
{
    // The test for an empty table and the filling share one lock, so no other holder of it can add
    // channels in between.
    const juce::ScopedLock locked(document.lock);
    if (!document.chinfomap.empty())
        return;

    for (unsigned channel = 0; channel < document.channels; ++channel)
    {
        document.setChannelOutput(channel, channel, {});
        // The subwoofer position follows from the channel count only in a standard layout, so
        // custom systems get no flag here.
        if (!document.customSystem)
            document.chinfomap[channel].isSubwoofer =
                AudioManager::getOutputChannelInfo(entry, false, channel, document.channels).isSubwoofer;
    }
}

} // namespace

void SoundSetupComponent::refreshConfigurationControls()
{
    const auto document = kavri::currentDocument();
    const auto channels = static_cast<int>(document->channels);

    if (!deviceDefinesSpeakers)
    {
        const int mostOutputs = mostOutputsOfAnyDevice();
        systemBox.clear(juce::dontSendNotification);
        for (const auto& [name, needed] : systemConfigurations)
        {
            // The channel count doubles as the item id, so "5.1 Speaker System" has id 6. A combo
            // box reserves id 0 for "nothing selected", so the custom system needs an id of its
            // own.
            const int id = needed == 0 ? customSystemId : needed;
            systemBox.addItem(name, id);
            systemBox.setItemEnabled(id, needed <= mostOutputs);
        }

        // The custom flag is tested before the count: a custom project with 6 channels shows as
        // custom, not as 5.1. A project without channels shows stereo.
        systemBox.setSelectedId(channels == 0            ? stereo
                                : document->customSystem ? customSystemId
                                                         : channels,
                                juce::dontSendNotification);
        showChannelCount(systemBox.getSelectedId() == customSystemId);
    }

    channelCountBox.setSelectedId(channels, juce::dontSendNotification);
    customChannelCount = channels;
    speakerSystemId = systemBox.getSelectedId();
}

void SoundSetupComponent::systemConfigurationChanged()
{
    const auto document = kavri::currentDocument();
    const int system = systemBox.getSelectedId();
    const bool custom = system == customSystemId;
    const auto channels = static_cast<int>(document->channels);

    // Asks only if measurements exist and the choice departs from the document. Going from 5.1 to
    // custom changes the flag and asks, even though the count could stay at 6.
    if (system != speakerSystemId && !document->getMeasurementIds().empty() &&
        (custom != document->customSystem || (!custom && system != channels)))
    {
        // Restored without notification, as the box would otherwise report a change that was just
        // declined.
        if (!confirmSystemConfigurationChange())
            return systemBox.setSelectedId(speakerSystemId, juce::dontSendNotification);
        resetDocument();
    }
    // std::exchange() stores the new id whatever the second test says, and yields the old one.
    // After a real change the table is emptied, so that fillChannelTable() builds one for the new
    // system.
    if (std::exchange(speakerSystemId, system) != system && document->getMeasurementIds().empty())
        document->set(document->chinfomap, {});

    enableDevicesFor(system);
    document->set(document->customSystem, custom);
    showChannelCount(custom);

    // `channels` was read before any reset, so a custom system starts from the project's previous
    // count: 6 when coming from 5.1. Without one, the box's own selection counts, but at least 1.
    const int customCount = channels != 0 ? channels : std::max(channelCountBox.getSelectedId(), 1);
    // Set silently and followed by a direct call, so the count is handled once and also when the
    // selection did not change.
    channelCountBox.setSelectedId(custom ? customCount : system, juce::dontSendNotification);
    channelCountChanged();
}

void SoundSetupComponent::enableDevicesFor(int system)
{
    const auto& audio = *AudioManager::getInstance();
    for (int index = 0; index < audio.getNumDevices(); ++index)
    {
        const auto entry = audio.getDeviceInfo(index);
        // A 5.1 system needs 6 outputs, so a stereo device is greyed out; a custom system accepts
        // any size. The comparison is by value, although one side is unsigned.
        const bool largeEnough =
            system == customSystemId || std::cmp_greater_equal(entry.getNumOutputChannels(), system);
        // Item ids are the device index plus 1, because id 0 means no selection.
        outputBox.setItemEnabled(index + 1, entry.connected && largeEnough);
    }
}

void SoundSetupComponent::showChannelCount(bool visible)
{
    channelCountCaption.setVisible(visible);
    channelCountBox.setVisible(visible);
}

void SoundSetupComponent::channelCountChanged()
{
    const auto document = kavri::currentDocument();
    const auto entry = AudioManager::getInstance()->getCurrentDevice();
    const auto outputs = static_cast<int>(entry.getNumOutputChannels());

    int count = channelCountBox.getSelectedId();
    // With no count selected, a standard system supplies its own number and a custom one takes the
    // device's outputs, or 2 if there are none. The result is still 0 if no system is selected
    // either.
    if (count == 0)
        count = speakerSystemId != customSystemId ? speakerSystemId : outputs != 0 ? outputs : stereo;
    if (count == 0)
        return;

    if (std::cmp_not_equal(count, document->channels) && !document->getMeasurementIds().empty())
    {
        if (!confirmSystemConfigurationChange())
            return channelCountBox.setSelectedId(customChannelCount, juce::dontSendNotification);
        resetDocument();
    }

    customChannelCount = count;
    // Posted rather than handled here, so the message arrives after this method has stored the new
    // count.
    if (document->channels == 0)
        postMessage(new DocumentResetMessage());
    document->set(document->channels, static_cast<unsigned>(count));
    if (!entry.hasDevice())
        return;

    // Needs the count set above, as it loops over document.channels. A table that already has
    // entries is left alone.
    fillChannelTable(*document, entry);
    WorkflowManager::getInstance()->unlockUpTo(PageKind::inputs);

    if (outputs < count)
    {
        // Counting down leaves the lowest enabled id: with 2 and 4 enabled, 2 wins. If none is
        // enabled, 0 clears the selection. Notification stays on here, so the change of device is
        // reported.
        int firstEnabled = 0;
        for (int id = outputBox.getNumItems(); id > 0; --id)
            if (outputBox.isItemEnabled(id))
                firstEnabled = id;
        outputBox.setSelectedId(firstEnabled);
    }
}

bool SoundSetupComponent::confirmSystemConfigurationChange()
{
    return Prompts::get().ask(Prompts::Icon::QuestionIcon, "System configuration changed",
                              "Current setup has settings or measurements that will be discarded if you change the "
                              "system configuration, continue?");
}

// Both callers confirm first, and afterwards write the new settings into the same document.
void SoundSetupComponent::resetDocument()
{
    KAVRI_LOG(info, "Clearing current document!");
    kavri::currentDocument()->clearChannelData();
    DataProxy::getInstance()->clearChannels();
    WorkflowManager::getInstance()->resetPages();
    CaptureManager::getInstance()->setParameters(CaptureManager::noDevice);
}
