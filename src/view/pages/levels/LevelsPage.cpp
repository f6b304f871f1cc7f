#include "LevelsPage.h"

LevelsPage::LevelsPage() : WorkPage(PageKind::levels, "Output & Levels", ImageId::volumeIcon) {}

void LevelsPage::initContent() {}
