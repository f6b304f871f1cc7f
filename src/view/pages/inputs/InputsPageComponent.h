#pragma once

#include "KnownMicrophones.h"

#include "core/ExecuteFunctionMessageHandler.h"
#include "view/components/ListenerHandlers.h"
#include "view/components/StandardButton.h"
#include "view/look/CompositeBoxLookAndFeel.h"

#include <boost/signals2/connection.hpp>

/** A notice about a calibration file, or with a device's name, the offer to remember the file for that device. */
struct MyErrorMessage : juce::Message
{
    juce::String title, text, deviceName;
    juce::File calibrationFile;
};

/** Chooses the recording device, its input and its calibration. It only records the choice; the next step opens it.

    The calibration's half is in CalibrationChoice.cpp.
*/
class InputsPageComponent final : public juce::Component,
                                  private utility::ComboBoxListenerHandler,
                                  private utility::ButtonListenerHandler,
                                  public utility::MessageListenerHandler<MyErrorMessage>
{
public:
    InputsPageComponent();

    /** Lists the devices anew. With `restore`, the last run's device is chosen when none is. */
    void refreshInputDevices(bool restore);

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void fillDeviceBox();
    int suggestDeviceId() const;
    void inputDeviceChanged();
    void fillChannelBox(int captureIndex);
    void recordingChannelChanged();
    void captureDeviceChanged();
    bool acceptRates(int captureIndex);

    void chooseCalibration();
    bool takeCalibrationFromDevice();
    void chooseCalibrationFile();
    bool loadCalibrationFile(const juce::File& file, bool silent);
    void clearCalibration();
    void showCalibration();
    void handleTypedMessage(const MyErrorMessage& message) override { handleMyErrorMessage(message); }
    static void handleMyErrorMessage(const MyErrorMessage& message);

    const KnownMicrophones micCalibrationFiles;
    bool calibrationLoadedHere = false;

    CompositeBoxLookAndFeel comboLookAndFeel;
    juce::ComboBox deviceBox{"inputDevice"}, channelBox{"inputChannel"};
    StandardButton loadButton{"Load file", ImageId::upload}, clearButton{"Clear", ImageId::clear};
    juce::Label fileLabel{"calibrationFile"}, warningLabel{"microphoneWarning"};
    juce::DrawableImage warningIcon;

    utility::ExecuteFunctionMessageHandler messageThread;
    boost::signals2::scoped_connection captureConnection, projectConnection;
};
