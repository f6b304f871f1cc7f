#include "InputsPage.h"

#include "audio/AudioManager.h"

InputsPage::InputsPage() : WorkPage(PageKind::inputs, "Mic config", ImageId::mic) {}

void InputsPage::initContent() {}

void InputsPage::pageShown()
{
    AudioManager::getInstance()->stopAudioStream();
}
