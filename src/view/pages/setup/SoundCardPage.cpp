#include "SoundCardPage.h"

#include "audio/AudioManager.h"
#include "core/Features.h"

SoundCardPage::SoundCardPage() : WorkPage(PageKind::setup, features::setupPageName.get(), ImageId::speakerIcon) {}

void SoundCardPage::initContent() {}

void SoundCardPage::pageShown()
{
    AudioManager::getInstance()->stopAudioStream();
}
