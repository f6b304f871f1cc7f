/*
 * Hosts the microphone panel, stopping playback and listing the devices anew whenever the page is
 * shown, and disabling the panel while jobs are running.
 */
#include "InputsPage.h"

#include "InputsPageComponent.h"

#include "audio/AudioManager.h"

InputsPage::InputsPage() : WorkPage(PageKind::inputs, "Mic config", ImageId::mic) {}

void InputsPage::initContent()
{
    panel = frame.setContent(std::make_unique<InputsPageComponent>());
}

void InputsPage::pageShown()
{
    AudioManager::getInstance()->stopAudioStream();
    if (panel != nullptr)
        panel->refreshInputDevices(false);
}

void InputsPage::setPageEnabled(bool jobsRunning)
{
    if (panel != nullptr)
        panel->setEnabled(!jobsRunning);
}
