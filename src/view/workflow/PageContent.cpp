/*
 * Lays out a page's frame and turns clicks on its buttons into requests to the workflow manager.
 * The content, the corner component and the advanced panel are owned here and may each be missing,
 * so resized() tests for them, and it runs again whenever one is set or the advanced panel opens
 * or closes. Back and Next start disabled and are enabled from outside.
 */
#include "PageContent.h"

#include "WorkflowManager.h"

namespace
{
constexpr int advancedButtonWidth = 70;
constexpr int advancedButtonHeight = 25;
constexpr int advancedPanelPadding = 24;
const juce::Rectangle<int> cornerBounds{0, 13, 70, 20};

// The advanced panel's height comes from this, so its children need their bounds before the panel
// is opened. Empty children do not count, and without children the result is 0.
int bottomOfChildren(const juce::Component& parent)
{
    juce::Rectangle<int> covered;
    for (const auto* child : parent.getChildren())
        covered = covered.getUnion(child->getBounds());
    return covered.getBottom();
}
} // namespace

PageContent::PageContent()
{
    shadow.setShadowProperties({juce::Colour(0x7f000000), 3, {3, 3}});

    addAndMakeVisible(nextButton);
    addChildComponent(backButton);
    addChildComponent(advancedButton);

    addListener(nextButton, [this] { nextClicked(); });
    addListener(backButton, [this] { backClicked(); });
    addListener(advancedButton, [this] { advancedClicked(); });
    nextButton.setEnabled(false);
    backButton.setEnabled(false);
}

void PageContent::adopt(std::unique_ptr<juce::Component>& slot, std::unique_ptr<juce::Component> child)
{
    // Assigning deletes the earlier component, which takes itself out of the frame as it is
    // destroyed.
    slot = std::move(child);
    addAndMakeVisible(slot.get());
    resized();
}

void PageContent::setAdvancedPanel(std::unique_ptr<juce::Component> panel)
{
    advancedPanel = std::move(panel);
    advancedPanel->setComponentEffect(&shadow);
    // Added hidden: the panel stays closed until the Advanced button is clicked. That button only
    // becomes visible here, so advancedClicked() can rely on the panel.
    addChildComponent(*advancedPanel);
    advancedButton.setVisible(true);
    resized();
}

juce::Rectangle<int> PageContent::getUsableArea() const
{
    // A frame of 600 x 400 leaves 560 x 360 inside the margins and, less 26 + 2 * 5 for the button
    // row, 560 x 324.
    return getLocalBounds().reduced(margin).withTrimmedBottom(buttonHeight + 2 * buttonSpacing);
}

void PageContent::setNextExits(bool shouldExit)
{
    nextExits = shouldExit;
    nextButton.setButtonText(nextExits ? "Exit" : "Proceed");
}

void PageContent::resized()
{
    const int right = getWidth() - margin;
    const int bottom = getHeight() - margin;
    nextButton.setBounds(right - buttonWidth, bottom - buttonHeight, buttonWidth, buttonHeight);
    backButton.setBounds(margin, bottom - buttonHeight, buttonWidth, buttonHeight);
    advancedButton.setBounds((getWidth() - advancedButtonWidth) / 2, bottom - advancedButtonHeight, advancedButtonWidth,
                             advancedButtonHeight);
    if (corner != nullptr)
        corner->setBounds(cornerBounds.withRightX(right));

    auto area = getUsableArea();
    // The panel takes its strip before the content gets the rest: with children that end at 100 it
    // is 124 high, and the content is 124 shorter.
    if (advancedPanel != nullptr && advancedPanel->isVisible())
        advancedPanel->setBounds(area.removeFromBottom(bottomOfChildren(*advancedPanel) + advancedPanelPadding));
    if (content != nullptr)
        content->setBounds(area);
}

void PageContent::nextClicked()
{
    auto& workflow = *WorkflowManager::getInstance();
    if (nextExits)
        workflow.exitRequested();
    else
        workflow.goToPage(workflow.getCurrentPage() + 1);
}

void PageContent::backClicked()
{
    auto& workflow = *WorkflowManager::getInstance();
    workflow.goToPage(workflow.getCurrentPage() - 1);
}

void PageContent::advancedClicked()
{
    advancedPanel->setVisible(!advancedPanel->isVisible());
    resized();
    repaint();
}
