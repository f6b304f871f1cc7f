/*
 * Fills the page with one of two set-up panels, chosen by a feature flag, stops the audio stream
 * whenever the page is shown, and disables the panel while jobs run.
 */
#include "SoundCardPage.h"

#include "SingleDeviceSetupComponent.h"
#include "SoundSetupComponent.h"

#include "audio/AudioManager.h"
#include "core/Features.h"

SoundCardPage::SoundCardPage() : WorkPage(PageKind::setup, features::setupPageName.get(), ImageId::speakerIcon) {}

void SoundCardPage::initContent()
{
    if (features::singleDeviceSetup.get())
        panel = frame.setContent(std::make_unique<SingleDeviceSetupComponent>());
    else
        panel = frame.setContent(std::make_unique<SoundSetupComponent>());
}

void SoundCardPage::pageShown()
{
    AudioManager::getInstance()->stopAudioStream();
}

void SoundCardPage::setPageEnabled(bool jobsRunning)
{
    // Null until initContent() has run.
    if (panel != nullptr)
        panel->setEnabled(!jobsRunning);
}
