/*
 * Switches between the pages and decides which steps and buttons are open. A page and its step
 * share one index, because addPage() adds both together, and the step bar's flags are what the
 * buttons are set by. attach() has to come before addPage() and goToPage(), which use the bar and
 * the windows without a check. While the job pool is busy the bar and the Back and Next buttons of
 * every page are off; when it turns idle, those that lead somewhere open are enabled again.
 */
#include "WorkflowManager.h"

#include "GoToURLMessage.h"
#include "audio/AudioManager.h"
#include "core/Features.h"
#include "core/Product.h"
#include "core/SettingKeys.h"
#include "dsp/DspJobManager.h"

namespace
{
// An index, so the first two steps stay open.
constexpr int lastStepOpenAfterReset = 1;

/** Only a network device has slots to export to, and some editions fill them straight from the design page. */
bool needsExportStep()
{
    const auto playback = AudioManager::getInstance()->getCurrentDevice();
    // Without a device the export step is kept, as a network device may still be chosen.
    return (!playback.hasDevice() || playback.has(tonvale_io::Device::Capability_kNetwork)) &&
           !features::directExport.get();
}
} // namespace

WorkflowManager::WorkflowManager()
{
    auto& pool = *DspJobManager::getInstance();
    busyConnection = pool.busySignal.connect([this] { setNavigationEnabled(false); });
    idleConnection = pool.idleSignal.connect([this] { setNavigationEnabled(true); });
}

void WorkflowManager::attach(ProgressWindow& bar, juce::Component& pageHost, juce::MessageListener& helpPane)
{
    stepBar = &bar;
    contentWindow = &pageHost;
    helpWindow = &helpPane;
}

void WorkflowManager::addPage(std::unique_ptr<WorkPage> page)
{
    // Tested before the page is stored, so just the first page goes without a Back button.
    page->frame.backButton.setVisible(!pages.empty());
    stepBar->addStep(page->title, page->icon);
    pages.push_back(std::move(page));
    stepCountChanged(getNumPages());
}

std::optional<int> WorkflowManager::findPage(PageKind kind) const
{
    for (int index = 0; index < getNumPages(); ++index)
        if (getPage(index).kind == kind)
            return index;
    return std::nullopt;
}

void WorkflowManager::goToPage(int index)
{
    if (!juce::isPositiveAndBelow(index, getNumPages()))
        return;

    juce::MouseCursor::showWaitCursor();
    const int previous = std::exchange(currentPage, index);
    settings::activePage.set(index);
    // Going to the page that is already showing skips the swap, but still brings its buttons, step
    // and help up to date.
    if (previous != index)
        swapPages(previous, index);

    auto& page = getPage(index);
    // This only ever enables Next. The last page has no following step, and updateExitStep()
    // enables its button as Exit.
    if (stepBar->isStepSelectable(index + 1))
        page.frame.nextButton.setEnabled(true);
    if (index != 0)
        page.frame.backButton.setEnabled(true);
    updateExitStep();
    stepBar->setCurrentStep(index);

    if (const auto help = helpDocumentName(page); help.isNotEmpty())
        helpWindow->postMessage(new GoToURLMessage(help));
    currentStepChanged(index);
    juce::MouseCursor::hideWaitCursor();
}

void WorkflowManager::swapPages(int from, int to)
{
    if (from >= 0)
        getPage(from).pageHidden();

    auto& page = getPage(to);
    // The layout comes first because it builds the content on the first visit, which pageShown()
    // may then use.
    page.layOut(contentWindow->getWidth(), contentWindow->getHeight());
    page.pageShown();

    // Removes the old frame without deleting it, since it is a member of its page.
    contentWindow->removeAllChildren();
    contentWindow->addAndMakeVisible(page.frame);
}

void WorkflowManager::onContentResized(int width, int height)
{
    if (currentPage >= 0)
        getPage(currentPage).layOut(width, height);
}

int WorkflowManager::unlockUpTo(PageKind kind)
{
    const auto last = findPage(kind);
    // An edition without this page unlocks nothing and gets the page count, which is no valid
    // index.
    if (!last)
        return getNumPages();

    stepBar->enableStepsUpTo(*last);
    for (int index = 0; index <= *last; ++index)
        getPage(index).setNextEnabled(true);
    return *last;
}

bool WorkflowManager::isOpen(PageKind kind) const
{
    const auto index = findPage(kind);
    return index && stepBar->isStepSelectable(*index);
}

void WorkflowManager::resetPages()
{
    if (stepBar == nullptr)
        return;

    for (const auto& page : pages)
        page->setNextEnabled(false);
    // Clearing has to come first, since enableStepsUpTo() never locks a step.
    stepBar->clearEnabledSteps();
    stepBar->enableStepsUpTo(lastStepOpenAfterReset);
}

void WorkflowManager::setStepHidden(PageKind kind, bool hidden)
{
    if (const auto index = findPage(kind))
        stepBar->setStepHidden(*index, hidden);
}

void WorkflowManager::setNavigationEnabled(bool enabled)
{
    // The constructor connects to the pool, so a signal can arrive before attach().
    if (stepBar == nullptr)
        return;

    stepBar->setEnabled(enabled);
    stepBar->setButtonsEnabled(enabled);

    const int exitStep = findExitStep();
    for (int index = 0; index < getNumPages(); ++index)
    {
        // A page may have enabled a button for reasons of its own, so turning idle never disables one.
        auto& frame = getPage(index).frame;
        // On page 2, Next needs step 3 to be selectable and Back needs step 1. From the exit step
        // on, Next quits and needs no following step. Page 0 asks for step -1, so its Back stays
        // as it is.
        if (!enabled || index >= exitStep || stepBar->isStepSelectable(index + 1))
            frame.nextButton.setEnabled(enabled);
        if (!enabled || stepBar->isStepSelectable(index - 1))
            frame.backButton.setEnabled(enabled);
    }
}

int WorkflowManager::findExitStep() const
{
    const int lastPage = getNumPages() - 1;
    // With all six kinds in order, filterDesign is page 4: it becomes the exit when no export is
    // needed, otherwise page 5 does. An edition without a design page exits on its last page.
    return needsExportStep() ? lastPage : findPage(PageKind::filterDesign).value_or(lastPage);
}

void WorkflowManager::updateExitStep()
{
    if (currentPage < 0)
        return;

    auto& frame = getPage(currentPage).frame;
    // Pages behind the exit step, if one is reached, offer Exit as well.
    const bool exits = currentPage >= findExitStep();
    frame.setNextExits(exits);
    if (exits)
        frame.nextButton.setEnabled(true);
}

juce::String WorkflowManager::helpDocumentName(const WorkPage& page)
{
    // The second argument is the fallback: the title's own translation is used when there is no
    // entry for the partner's key.
    return juce::translate(product::partner + ("_" + page.title), juce::translate(page.title));
}
