#include "StandardPages.h"

#include "core/Features.h"
#include "design/GraphPage.h"
#include "export/ExportPage.h"
#include "inputs/InputsPage.h"
#include "levels/LevelsPage.h"
#include "measurements/MeasurementsPage.h"
#include "setup/SoundCardPage.h"

std::vector<PageFactory> standardPages()
{
    std::vector<PageFactory> pages{factoryOf<SoundCardPage>()};
    if (!features::singleDeviceSetup.get())
        pages.push_back(factoryOf<InputsPage>());
    pages.push_back(factoryOf<LevelsPage>());
    pages.push_back(factoryOf<MeasurementsPage>());
    pages.push_back(factoryOf<GraphPage>());
    if (features::exportPage.get())
        pages.push_back(factoryOf<ExportPage>());
    return pages;
}
