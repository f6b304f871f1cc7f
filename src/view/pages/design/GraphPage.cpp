/*
 * Runs the filter design page: it builds the channel area on demand, wires the tool buttons to
 * their actions and keeps the buttons in step with the project. Each edit follows one path: the
 * active group is read from the channel area, a tool or storeGroupTarget changes the project, then
 * the area reloads its targets and updateTools checks again for stale filters. `channelArea` is
 * null until initContent builds it, and again after a reset, so code that uses it has to allow for
 * that.
 */
#include "GraphPage.h"

#include "TargetApplication.h"
#include "audio/AudioManager.h"
#include "core/Prompts.h"
#include "dsp/DspJobManager.h"
#include "dsp/design/DesignState.h"
#include "model/hub/DataProxy.h"
#include "tools/DesignTools.h"

GraphPage::GraphPage() : WorkPage(PageKind::filterDesign, "Filter Design", ImageId::graph)
{
    connectButtons();
    lookListener.changed = [this] { updateToolVisibility(); };
    // Added without being made visible: JUCE passes look-and-feel changes on to hidden children
    // too.
    frame.addChildComponent(lookListener);

    auto& hub = *DataProxy::getInstance();
    dataConnection = hub.channelDataUpdated.connect([this](unsigned) { buttons.createFilters.setVisible(true); });
    resetConnection = hub.dataReset.connect([this] { clearChannels(); });
}

void GraphPage::connectButtons()
{
    buttons.createFilters.onClick = [this] { filterCreation.createFilters(); };
    buttons.saveFilter.onClick = saveFilterFile;
    buttons.autoTarget.onClick = [this] { applyTargetFrom(automaticTarget); };
    buttons.loadTarget.onClick = [this] { applyTargetFrom(loadTarget); };
    buttons.saveTarget.onClick = [this] { saveTargets(getActiveGroup()); };
    buttons.crossovers.onClick = [this] { editCrossovers(); };
    buttons.delayAndGain.onClick = [this] { editDelaysAndGains(); };
    buttons.exportSpectrum.onClick = exportSpectrum;
}

void GraphPage::initContent()
{
    // `shown` must already be set, so pageShown sets it before it calls this. An existing area is
    // kept.
    if (!shown || channelArea != nullptr)
        return;

    channelArea = std::make_unique<ChannelsContainer>();
    frame.addAndMakeVisible(*channelArea);
    resizeContent();
    channelArea->channelsUpdated();

    buttons.createFilters.setVisible(!DataProxy::getInstance()->getChannels().empty());
    updateTools();
}

void GraphPage::resizeContent()
{
    auto area = frame.getUsableArea();
    // removeFromBottom shortens `area` in place but leaves its horizontal extent alone, so
    // getCentreX gives the same value whichever argument is evaluated first.
    buttons.layOut(area.removeFromBottom(DesignButtons::height),
                   {area.getCentreX(), frame.nextButton.getBounds().getCentreY()});
    if (channelArea != nullptr)
        channelArea->setBounds(area.withTrimmedBottom(DesignButtons::gap));
}

void GraphPage::pageShown()
{
    shown = true;
    AudioManager::getInstance()->stopAudioStream();

    if (channelArea != nullptr)
        channelArea->refresh();
    initContent();
    updateTools();
    updateToolVisibility();
}

void GraphPage::updateToolVisibility()
{
    // Only those that this edition placed on the page.
    for (auto* tool : {&buttons.loadTarget, &buttons.saveTarget, &buttons.autoTarget, &buttons.saveFilter})
        tool->setVisible(tool->getParentComponent() == &frame);
}

void GraphPage::refresh()
{
    // Drops the old area first; otherwise pageShown would find it and only refresh it.
    setNextEnabled(false);
    pageShown();
}

void GraphPage::setNextEnabled(bool enabled)
{
    WorkPage::setNextEnabled(enabled);
    if (!enabled)
        channelArea.reset();
    else if (channelArea == nullptr)
        executeFunction([this] { initContent(); });
}

void GraphPage::setPageEnabled(bool jobsRunning)
{
    // A running job may hold the project's lock for long, so the project is not asked meanwhile.
    buttons.updateEnabled(jobsRunning, !jobsRunning && channelsWithStaleFilters(*kavri::currentDocument()).empty());
    if (channelArea != nullptr)
        channelArea->setBusy(jobsRunning);
}

void GraphPage::updateTools()
{
    setPageEnabled(DspJobManager::getInstance()->isBusy());
}

void GraphPage::clearChannels()
{
    // Without an area the hub is left alone, which also ends a repeated reset.
    if (channelArea == nullptr)
        return;

    channelArea.reset();
    DataProxy::getInstance()->clearChannels();
}

std::vector<unsigned> GraphPage::getActiveGroup() const
{
    return channelArea != nullptr ? channelArea->getActiveGroup() : std::vector<unsigned>();
}

void GraphPage::applyTargetFrom(TargetSource source)
{
    if (const auto group = getActiveGroup(); !group.empty())
        if (const auto target = source(group))
            applyTarget(*target);
}

void GraphPage::applyTarget(const kavritoolbox::targetParamS& target)
{
    // Read afresh, since applyTarget is public and the source may have kept a dialog open
    // meanwhile. A non-empty group implies that `channelArea` exists.
    const auto group = getActiveGroup();
    if (group.empty())
        return;

    if (!storeGroupTarget(group, target))
        return Prompts::get().showMessage(Prompts::Icon::WarningIcon, "Target not applied",
                                          "The target has no breakpoint within the frequency range of the chart.");
    channelArea->reloadTargets();
    updateTools();
}

void GraphPage::editCrossovers()
{
    // The dialog has to come first in this condition, or it would not open without an area.
    if (showCrossoverSettings() && channelArea != nullptr)
        channelArea->reloadTargets();
    updateTools();
}

void GraphPage::editDelaysAndGains()
{
    showDelayGainEditor();
    updateTools();
}
