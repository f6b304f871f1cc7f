/*
 * Keeps the state of the step bar, repaints it after each change, and runs loading and saving as
 * jobs of the pool. Starting a job disables the Load and Save buttons; the job answers with a
 * message, and the handlers for success and for failure enable them again. A click on an enabled
 * step changes nothing here but goes to the workflow manager, which switches the page and then
 * reports the new current step back.
 */
#include "ProgressWindow.h"

#include "WorkflowManager.h"
#include "audio/AudioManager.h"
#include "core/Product.h"
#include "core/Prompts.h"
#include "core/SettingKeys.h"
#include "model/KavriFileManager.h"
#include "project/DocumentLoadJob.h"
#include "project/DocumentSaveJob.h"
#include "project/LoadedProjectCheck.h"
#include "project/ProjectInstallation.h"
#include "project/ProjectPrompts.h"

ProgressWindow::ProgressWindow(juce::Component& titledWindow) : mainWindow(titledWindow)
{
    setBufferedToImage(true);
    addAndMakeVisible(loadButton);
    addAndMakeVisible(saveButton);
    addListener(loadButton, [this] { loadProject(); });
    addListener(saveButton, [this] { saveProject(); });

    showProjectTitle();
    reopenLastProject();
}

void ProgressWindow::addStep(const juce::String& name, const juce::Image& icon)
{
    list.steps.push_back({name, icon});
    renderSteps();
}

void ProgressWindow::enableStepsUpTo(int lastIndex)
{
    // With lastIndex 1, steps 0 and 1 become enabled, while |= leaves a step 3 that was enabled
    // earlier as it is.
    for (int index = 0; auto& step : list.steps)
        step.enabled |= index++ <= lastIndex;
    renderSteps();
}

void ProgressWindow::clearEnabledSteps()
{
    for (auto& step : list.steps)
        step.enabled = false;
    renderSteps();
}

void ProgressWindow::setStepHidden(int index, bool hidden)
{
    // at() throws for an index without a step, so callers must pass one that exists.
    list.steps.at(static_cast<std::size_t>(index)).hidden = hidden;
    renderSteps();
}

void ProgressWindow::setCurrentStep(int index)
{
    list.currentIndex = index;
    renderSteps();
}

bool ProgressWindow::isStepSelectable(int index) const
{
    // An index of -1 or one past the end gives false, so callers can ask about the neighbours of
    // the first and last page without a check.
    const auto* step = list.find(index);
    return step != nullptr && step->enabled && !step->hidden;
}

void ProgressWindow::setButtonsEnabled(bool enabled)
{
    loadButton.setEnabled(enabled);
    saveButton.setEnabled(enabled);
}

void ProgressWindow::resized()
{
    constexpr int sideMargin = 5;
    const juce::Rectangle button(sideMargin, getHeight() - 40, PageContent::buttonWidth, PageContent::buttonHeight);
    loadButton.setBounds(button);
    saveButton.setBounds(button.withRightX(getWidth() - sideMargin));
}

bool ProgressWindow::isOverEnabledStep(int y) const
{
    // While the bar is disabled stepAt() returns -1 and find() null, so clicks do nothing as long
    // as jobs run.
    const auto* step = list.find(stepAt(y));
    return step != nullptr && step->enabled;
}

void ProgressWindow::mouseMove(const juce::MouseEvent& event)
{
    if (isOverEnabledStep(event.y))
        setMouseCursor(juce::MouseCursor::PointingHandCursor);
    else if (stepAt(event.y) < 0)
        setMouseCursor(juce::MouseCursor::NormalCursor);
}

void ProgressWindow::mouseDown(const juce::MouseEvent& event)
{
    if (isOverEnabledStep(event.y))
        WorkflowManager::getInstance()->goToPage(stepAt(event.y));
}

void ProgressWindow::loadProject()
{
    if (const auto file = askForProjectToLoad(*kavri::currentDocument()))
        startLoading(*file);
}

void ProgressWindow::saveProject()
{
    const auto document = kavri::currentDocument();
    // No job starts unless the prompt returns a file.
    if (const auto file = askWhereToSaveProject(*document))
    {
        DspJobManager::getInstance()->addJob(std::make_unique<DocumentSaveJob>(*this, document, *file));
        setButtonsEnabled(false);
    }
}

void ProgressWindow::reopenLastProject()
{
    const auto path = settings::lastOpenedProject.get();
    // juce::File needs an absolute path. An empty setting fails this test too, so nothing is
    // loaded before a project has been remembered.
    if (!settings::openLast.get() || !juce::File::isAbsolutePath(path))
        return;

    // The project is checked against the devices, and before the first scan there are none.
    auto& audio = *AudioManager::getInstance();
    if (audio.isFirstScanDone())
        startLoading(path);
    else
        firstScanConnection = audio.firstScanDone.connect([this, path] { startLoading(path); });
}

void ProgressWindow::startLoading(const juce::File& file)
{
    DspJobManager::getInstance()->addJob(std::make_unique<DocumentLoadJob>(*this, file));
    setButtonsEnabled(false);
}

void ProgressWindow::showProjectTitle()
{
    mainWindow.setName(product::displayName + (" (" + kavri::currentDocument()->getDocumentTitle() + ")"));
}

void ProgressWindow::reportFailure(const juce::String& title, const juce::String& text)
{
    // An empty text means there is nothing to tell the user, but the buttons must come back all
    // the same.
    if (text.isNotEmpty())
        Prompts::get().showMessage(Prompts::Icon::WarningIcon, title, text);
    setButtonsEnabled(true);
}

void ProgressWindow::handleDocumentLoaded(const kavri::KavriDocument::Ptr& document)
{
    // Remarks are shown whether or not they are fatal. A fatal verdict skips the installation, so
    // the current project and the window's title stay as they were.
    const auto verdict = checkLoadedProject(*document);
    if (!verdict.remarks.isEmpty())
        Prompts::get().showMessage(Prompts::Icon::WarningIcon, juce::translate("Load project"),
                                   juce::translate("Load messages") + ":\n" + verdict.remarks.joinIntoString("\n"));

    if (!verdict.fatal)
    {
        installProject(document, verdict.playback);
        // The title is read from the current document, so this has to follow the installation.
        showProjectTitle();
    }
    setButtonsEnabled(true);
}

void ProgressWindow::handleDocumentSaved()
{
    showProjectTitle();
    setButtonsEnabled(true);
}
