/*
 * Assembles the main window's content and connects it to the workflow manager. The constructor
 * attaches the views, adds a page from each factory, unlocks the set-up page and queues the move
 * to the first one. Resizing flows down from here: the content window's size signal passes the
 * page area's new size on to the manager.
 */
#include "MainComponent.h"

#include "core/ResourceManager.h"
#include "view/look/Drawing.h"
#include "view/workflow/WorkflowManager.h"

namespace
{
constexpr int headerHeight = 80;
constexpr int footerHeight = 25;
constexpr int stepBarWidth = 200;
constexpr int decorationLeft = 53;
} // namespace

MainComponent::MainComponent(juce::Component& window, const std::vector<PageFactory>& pages) : stepBar(window)
{
    setOpaque(true);
    addAndMakeVisible(stepBar);
    addAndMakeVisible(contentAndHelp);
    addAndMakeVisible(header);
    addAndMakeVisible(footer);

    auto& workflow = *WorkflowManager::getInstance();
    workflow.attach(stepBar, contentAndHelp.contentWindow, contentAndHelp.helpWindow);
    sizeConnection = contentAndHelp.contentWindow.sizeChanged.connect(
        std::bind_front(&WorkflowManager::onContentResized, &workflow));

    for (const auto& createPage : pages)
        workflow.addPage(createPage());

    // The set-up page brings the export step back once a device with slots is chosen.
    workflow.setStepHidden(PageKind::filterExport, true);
    workflow.unlockUpTo(PageKind::setup);
    // The queued function refers to the manager, not to this component.
    later.executeFunction([&workflow] { workflow.goToPage(0); });

    setSize(100, 100);
}

MainComponent::~MainComponent()
{
    // Runs before the members are destroyed, so the manager goes while the views attached to it
    // still exist.
    WorkflowManager::getInstance(true);
}

void MainComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::white);
    drawImageRow(g, getImage(ImageId::projections), {decorationLeft, 0}, getWidth());
    logo.draw(g);
}

void MainComponent::resized()
{
    // Header and footer are cut off first and so span the full width. In a window of 1000 by 700
    // the step bar gets 200 by 595, and the page area 800 by 595.
    auto area = getLocalBounds();
    header.setBounds(area.removeFromTop(headerHeight));
    footer.setBounds(area.removeFromBottom(footerHeight));
    stepBar.setBounds(area.removeFromLeft(stepBarWidth));
    contentAndHelp.setBounds(area);
}
