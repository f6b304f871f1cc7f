/*
 * Walks through the program's workflow as a user would, from choosing the virtual device to
 * reloading the saved project, and takes pictures and timings on the way. run calls the steps in
 * the order of the pages; they act on widgets found by name and wait for the effect where it takes
 * time. Later steps build on earlier ones: exportFilters needs the filters that optimize made, and
 * loadProject reads the file that saveProject wrote.
 */
#include "Calibration.h"

#include "Hands.h"

#include "audio/AudioManager.h"
#include "dsp/DspJobManager.h"
#include "model/KavriFileManager.h"
#include "support/Mouse.h"
#include "support/Widgets.h"
#include "view/components/VULevelMeter.h"
#include "view/pages/export/ExportMatrixListBox.h"
#include "view/pages/measurements/Microphone.h"
#include "view/workflow/WorkflowManager.h"

namespace walkthrough
{
namespace
{

using test::findWidgets;
using test::widget;

constexpr auto deviceName = "Virtual device";
constexpr int mostScans = 20;

// As shares of the volume slider and of the level meter.
constexpr double volumeRaise = 0.03;
constexpr float audibleLevel = 0.1f;

bool isIdle()
{
    return !DspJobManager::getInstance()->isBusy();
}

bool isShowing(PageKind page)
{
    const auto& workflow = *WorkflowManager::getInstance();
    // True only for the page in front, whereas isOpen, which optimize uses, is asked about a page
    // that is not yet in front.
    return workflow.findPage(page) == workflow.getCurrentPage();
}

void require(bool holds, const char* otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise);
}

juce::MemoryBlock contentOf(const juce::File& file)
{
    juce::MemoryBlock content;
    // A missing file leaves the block empty, so exportFilters can compare with a file that does
    // not exist yet.
    file.loadFileAsData(content);
    return content;
}

} // namespace

Calibration::Calibration(const juce::File& outputFolder, int positionCount)
    : output(outputFolder), positions(positionCount)
{
}

void Calibration::run()
{
    chooseDevice();
    proceed("1-system", PageKind::inputs);
    chooseMicrophone();
    proceed("2-microphone", PageKind::levels);
    setLevels();
    // No picture is taken here, because setLevels has already taken its own while a signal was
    // playing.
    proceed({}, PageKind::measurements);
    for (int position = 0; position < positions; ++position)
        measure(position);
    proceed("4-measurements", PageKind::filterDesign);
    screen.saveAtRest("5-filter-design");
    optimize();
    proceed("5-filter-design-optimized", PageKind::filterExport);
    exportFilters();
    screen.saveAtRest("6-export");
    saveProject();
    loadProject();

    // Written before Exit is pressed; the last timing is taken in loadProject.
    timings.write(output.getChildFile("timings.json"));
    press(mainWindow(), "Exit");
    require(juce::MessageManager::getInstance()->hasStopMessageBeenSent(), "Exit did not end the program");
}

void Calibration::proceed(const juce::String& picture, PageKind next)
{
    if (picture.isNotEmpty())
        screen.saveAtRest(picture);
    press(mainWindow(), "Proceed");
    // Waits for the jobs as well as for the page, so that the next step does not begin while
    // DspJobManager is still busy.
    waitFor("the next page", [&] { return isShowing(next) && isIdle(); });
}

void Calibration::chooseDevice()
{
    waitFor("the first scan",
            [] { return isShowing(PageKind::setup) && AudioManager::getInstance()->isFirstScanDone(); });
    auto& box = widget<juce::ComboBox>(mainWindow(), "outputDevice");

    // On a busy machine the device may miss a search as short as this one.
    for (int scan = 1; scan <= mostScans; ++scan)
    {
        // The list is read only when the box is enabled and no job runs, both after the first scan
        // and after each Rescan.
        waitFor("the end of the scan", [&] { return box.isEnabled() && isIdle(); });
        if (findItem(box, deviceName).isNotEmpty())
            break;
        press(mainWindow(), "Rescan");
    }
    choose(box, deviceName);
}

void Calibration::chooseMicrophone()
{
    // The page proposes the device's microphone by itself, so choosing it would otherwise change nothing.
    auto& box = widget<juce::ComboBox>(mainWindow(), "inputDevice");
    choose(box, "None");
    choose(box, deviceName);
}

void Calibration::setLevels()
{
    auto& volume = widget<juce::Slider>(mainWindow(), "OutputVolume");
    const auto& reading = widget<juce::Label>(mainWindow(), "OutputVolumeText");
    // Read before the slider moves, since a change of this text is the sign that the new volume
    // has taken effect.
    const auto readingBefore = reading.getText();
    slide(volume, volume.getValue() + volumeRaise);
    waitFor("the device's new volume", [&] { return reading.getText() != readingBefore; });

    const auto rows = findWidgets(mainWindow(), "ChannelMapping");
    require(!rows.empty(), "The levels page shows no loudspeaker");
    for (auto* row : rows)
    {
        press(*row, "Play");
        waitFor("the test signal to reach the microphone",
                [&] { return widget<VULevelMeter>(*row).getReading().getLevel() > audibleLevel; });
        if (row == rows.front())
            screen.saveAtRest("3-levels");
        // The same button ends the signal, so that the next row's level does not come from this
        // loudspeaker.
        press(*row, "Play");
    }
}

void Calibration::measure(int position)
{
    // Positions count from 0 but the markers from 1, so position 0 belongs to "Position 1".
    const auto name = "Position " + juce::String(position + 1);
    const auto& marker = widget<Microphone>(mainWindow(), name);
    const auto start = [] { press(mainWindow(), "StartStop"); };
    // Only the first start brings up the box. Waiting for it at a later position would never end
    // well, as none appears.
    if (position == 0)
        boxes.answer("IMPORTANT!", start, [](auto& box) { press(box, "OK"); });
    else
        start();

    Stopwatch processing;
    waitFor("the measurement of " + name,
            [&]
            {
                require(marker.getState() != Microphone::Failed, "A measurement has failed");
                // Restarted at each look while the measurement runs, so the watch counts from the
                // last such look. Last seen measuring at 12 s, then passed and idle at 15 s, it
                // gives 3 s: the processing without the recording.
                if (marker.getState() == Microphone::Measuring)
                    processing.restart();
                return marker.getState() == Microphone::Passed && isIdle();
            });
    timings.slowestPosition = std::max(timings.slowestPosition, processing.seconds());
}

void Calibration::optimize()
{
    const Stopwatch watch;
    press(mainWindow(), "Optimize");
    waitFor("the filters", [] { return WorkflowManager::getInstance()->isOpen(PageKind::filterExport) && isIdle(); });
    timings.optimize = watch.seconds();
}

void Calibration::exportFilters()
{
    const auto response = output.getChildFile("filters.wav");
    // Taken before the drag, since the filters may reach the device before the matrix shows them.
    const auto unfiltered = contentOf(response);
    auto& matrix = widget<ExportMatrixListBox>(mainWindow());
    const auto firstSlot = matrix.getCellPosition(ExportMatrixListBoxModel::firstSlotColumnId, 0, true);

    const Stopwatch watch;
    // The cell may lie partly outside the matrix, so the drop goes to the centre of the part
    // inside. A cell from 50 to 150 in a matrix 100 wide is met at 75.
    test::drag(widget(mainWindow(), "projectTile"),
               {matrix, firstSlot.getIntersection(matrix.getLocalBounds()).getCentre()});
    waitFor("the filters in the slot",
            [&] { return !findWidgets<ExportFilterSetComponent>(matrix).empty() && isIdle(); });
    // Taken before the wait for the device, so the time it needs to apply the filters is not
    // counted.
    timings.exportFilters = watch.seconds();
    waitFor("the device to apply the filters", [&] { return contentOf(response) != unfiltered; });
}

double Calibration::pickProjectFile(const juce::String& button, const juce::String& confirmation,
                                    const std::function<bool()>& isDone)
{
    Stopwatch watch;
    // The chooser's title is the button's text with three dots: "Save project" opens "Save
    // project...".
    boxes.answer(
        button + "...", [&] { press(mainWindow(), button); },
        [&](juce::Component& chooser)
        {
            type(widget<juce::TextEditor>(chooser), projectFile.getFullPathName());
            // Restarted just before the confirmation, so that opening the chooser and typing the
            // path are not counted.
            watch.restart();
            press(chooser, confirmation);
        });
    waitFor("the end of " + button.quoted(), [&] { return isDone() && isIdle(); });
    return watch.seconds();
}

void Calibration::saveProject()
{
    timings.save = pickProjectFile("Save project", "Save", [this] { return projectFile.existsAsFile(); });
}

void Calibration::loadProject()
{
    // Kept for two uses: loading is over when the current document is a different one, and the
    // loaded measurement ids must equal those of this one.
    const auto saved = kavri::currentDocument();
    timings.load = pickProjectFile("Load project", "Open", [&] { return kavri::currentDocument() != saved; });

    require(kavri::currentDocument()->getMeasurementIds() == saved->getMeasurementIds(),
            "The loaded project lacks measurements");
    require(isShowing(PageKind::filterExport), "The loaded project has no filters to export");
}

} // namespace walkthrough
