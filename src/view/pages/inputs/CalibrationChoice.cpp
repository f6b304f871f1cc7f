/*
 * Finds, loads, clears and shows the calibration for the chosen input. chooseCalibration() keeps
 * points that the project already holds, then tries the playback device's own filter, then a file
 * found for the device. Automatic and manual loads share loadCalibrationFile(), but only the
 * manual one posts a message, which handleMyErrorMessage() later turns into an error notice or an
 * offer to remember the file. The points live in the current document, and calibrationLoadedHere
 * records that a file was loaded on this page.
 */
#include "InputsPageComponent.h"

#include "MicrophoneCalibration.h"

#include "audio/AudioManager.h"
#include "audio/capture/CaptureManager.h"
#include "core/ApplicationFolders.h"
#include "core/Prompts.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "core/TimedMessageTask.h"
#include "model/KavriFileManager.h"
#include "view/look/GuiConstants.h"

namespace
{

constexpr int hintDurationMs = 5000;

juce::String deviceKey()
{
    return CaptureManager::getInstance()->getCaptureDeviceName(CaptureManager::NameForm::key);
}

/** The file that the user chose for this device, or the edition's own, or one that names such a microphone. */
juce::File findFileForDevice(const KnownMicrophones& known)
{
    const auto& capture = *CaptureManager::getInstance();
    // A remembered file that has since been deleted is passed over, and the search goes on.
    if (auto remembered = findCalibrationMapping(deviceKey()); remembered.existsAsFile())
        return remembered;
    // The edition's file applies only while the preferred input is the selected one.
    if (auto edition = editionsCalibrationFile();
        edition != juce::File() && capture.getDeviceIndex() == capture.getPreferredInputIndex())
        return edition;

    const auto similar = known.find(deviceKey());
    return similar ? similar->file : juce::File();
}

} // namespace

void InputsPageComponent::chooseCalibration()
{
    // What the project holds stays, also when its file is not on this machine.
    if (kavri::currentDocument()->miccalpoints.empty() && !takeCalibrationFromDevice())
    {
        if (const auto file = findFileForDevice(micCalibrationFiles); file == juce::File())
        {
            if (calibrationLoadedHere)
                clearCalibration();
        }
        else if (loadCalibrationFile(file, true))
        {
            // A silent load posts no message, so this hint is what tells the user that a file was
            // picked.
            TimedMessageTask::show(juce::translate("IP_MicAutoLoad"), hintDurationMs);
        }
    }
    showCalibration();
}

bool InputsPageComponent::takeCalibrationFromDevice()
{
    // The filter belongs to the playback device, so it says nothing about a microphone on another
    // input.
    if (CaptureManager::getInstance()->getDeviceIndex() != CaptureManager::playbackDevice)
        return false;

    const auto points = calibrationFromFilter(AudioManager::getInstance()->getCurrentDevice().micFilter);
    // Without points the caller goes on to look for a file.
    if (points.empty())
        return false;

    storeCalibration(*kavri::currentDocument(), points);
    TimedMessageTask::show(juce::translate("IP_MicFilterAutoLoad"), hintDurationMs);
    if (settings::dataDump.get())
        dumpDeviceCalibration(points, deviceKey());
    return true;
}

void InputsPageComponent::chooseCalibrationFile()
{
    const auto file = Prompts::get().chooseFileToOpen("Load Microphone Calibration File...",
                                                      getApplicationFolder(FolderType::MicCalFiles), {});
    if (file && file->existsAsFile())
        loadCalibrationFile(*file, false);
}

bool InputsPageComponent::loadCalibrationFile(const juce::File& file, bool silent)
{
    const bool loaded = loadCalibration(*kavri::currentDocument(), file);
    // The pointer owns the message, so a silent load, which does not post it, frees it on return.
    const juce::ReferenceCountedObjectPtr message(new MyErrorMessage());
    if (loaded)
    {
        const auto name = CaptureManager::getInstance()->getCaptureDeviceName(CaptureManager::NameForm::display);
        message->text = StringFormatter(juce::translate("IP_MicStoreSelection")).arg(name);
        // A device name is set only on success, and handleMyErrorMessage() tells the offer from
        // the error by it.
        message->deviceName = deviceKey();
        message->calibrationFile = file;
        calibrationLoadedHere = true;
        showCalibration();
    }
    else
    {
        message->title = "File read error";
        message->text = "The application failed to read the selected file.";
        // A failed read also drops the calibration held so far, and the device's mapping is stored
        // as no file.
        clearCalibration();
    }

    if (!silent)
        postMessage(message.get());
    return loaded;
}

// Runs after the load has returned, so it uses the device name and file carried in the message;
// the selection may have changed meanwhile.
void InputsPageComponent::handleMyErrorMessage(const MyErrorMessage& message)
{
    if (message.deviceName.isEmpty())
        Prompts::get().showMessageAsync(Prompts::Icon::InfoIcon, message.title, message.text);
    else if (Prompts::get().ask(Prompts::Icon::InfoIcon, message.title, message.text))
        storeCalibrationMapping(message.deviceName, message.calibrationFile);
}

void InputsPageComponent::clearCalibration()
{
    calibrationLoadedHere = false;
    // Without a device there is no key to store a mapping under.
    if (deviceKey().isNotEmpty())
        storeCalibrationMapping(deviceKey(), {});
    storeCalibration(*kavri::currentDocument(), {});
    showCalibration();
}

void InputsPageComponent::showCalibration()
{
    const auto document = kavri::currentDocument();
    const auto fileName = document->miccalfile.getFileName();
    // The dash stands for points that have no file name, as opposed to no calibration at all.
    fileLabel.setText(fileName.isNotEmpty()            ? fileName
                      : document->miccalpoints.empty() ? noFileText
                                                       : "-",
                      juce::dontSendNotification);
}
