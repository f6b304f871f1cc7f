#pragma once

#include "IPSettingComponent.h"
#include "SampleRatesComponent.h"

#include "audio/DeviceEntry.h"
#include "dsp/jobs/RescanAudioDevicesJob.h"
#include "view/components/ListenerHandlers.h"
#include "view/components/StandardButton.h"
#include "view/look/CompositeBoxLookAndFeel.h"

/** A new project has been given its first channels, which is nothing that the user would want to save. */
struct DocumentResetMessage : juce::Message
{
};

struct EnableSettingsPanelButtonMessage : juce::Message
{
    explicit EnableSettingsPanelButtonMessage(bool shown) : visible(shown) {}
    const bool visible;
};

/** Asks for the devices to be listed anew as at start-up, with playback and capture closed first. */
struct RescanForcedMessage : juce::Message
{
};

/** Chooses the playback device and the speaker system. Creating it starts the first device scan.

    A change that would discard measurements is asked about before anything is touched. The device's half is in
    OutputDeviceChange.cpp, the speaker system's in SpeakerSystemChange.cpp.
*/
class SoundSetupComponent final : public juce::Component,
                                  private utility::ComboBoxListenerHandler,
                                  private utility::ButtonListenerHandler,
                                  public utility::MessageListenerHandler<DevicesRescannedMessage>,
                                  public utility::MessageListenerHandler<DocumentResetMessage>,
                                  public utility::MessageListenerHandler<EnableSettingsPanelButtonMessage>,
                                  public utility::MessageListenerHandler<RescanForcedMessage>
{
public:
    SoundSetupComponent();

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    /** The speaker-system box's other ids are channel counts. */
    static constexpr int customSystemId = 1000;

    enum class Answer
    {
        cancel,
        keepProject,
        resetProject
    };

    void handleTypedMessage(const DevicesRescannedMessage& message) override { devicesRescanned(message); }
    void handleTypedMessage(const DocumentResetMessage&) override { handleDocumentReset(); }
    void handleTypedMessage(const EnableSettingsPanelButtonMessage& message) override
    {
        handleEnableSettingsPanelButton(message.visible);
    }
    void handleTypedMessage(const RescanForcedMessage&) override { handleRescanForced(); }

    void addManualAddress();
    void startScan(bool firstScan);
    void rescanDevices();
    void handleRescanForced();
    void devicesRescanned(const DevicesRescannedMessage& message);
    void fillOutputBox();
    static void handleDocumentReset();
    void handleEnableSettingsPanelButton(bool visible) { settingsButton.setVisible(visible); }
    void refreshFromProject();

    void outputDeviceChanged();
    Answer askAboutDevice(const DeviceEntry& entry) const;
    void applyDevice(int index);
    void applyNoDevice();
    void fillChannelCountBox(const DeviceEntry& entry);
    void takeSystemFromDevice(const DeviceEntry& entry);
    void showSystemOfDevice(const DeviceEntry& entry);
    void recallChosenSystem();
    void buildSampleRateArea(bool takeProjectSelection);
    void playbackDeviceSelected();
    void showDeviceSettingsPanel();
    static void updateStepBarForDevice(const DeviceEntry& entry);

    void refreshConfigurationControls();
    void systemConfigurationChanged();
    void channelCountChanged();
    void enableDevicesFor(int system);
    void showChannelCount(bool visible);
    static bool confirmSystemConfigurationChange();
    static void resetDocument();

    /** What was last applied, to which a declined change returns. */
    int previousOutputIndex = -1;
    int speakerSystemId = 0;
    int customChannelCount = 0;

    const bool deviceDefinesSpeakers;

    CompositeBoxLookAndFeel comboLook;
    juce::ComboBox outputBox{"outputDevice"}, systemBox{"speakerSystem"}, channelCountBox{"channelCount"};
    juce::Label channelCountCaption{{}, "Number of channels"};
    StandardButton rescanButton{"Rescan"}, settingsButton{"Settings"};
    juce::ToggleButton manualAddressToggle{"Enable manual IP address"};
    IPSettingComponent addressEntry;
    std::unique_ptr<SampleRatesComponent> sampleRateArea;

    boost::signals2::scoped_connection deviceConnection, projectConnection;
};
