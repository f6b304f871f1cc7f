/*
 * Makes the resizer bar a switch instead of a handle. A click flips isOpen, stores it in the
 * settings and calls applyState(), which moves the bar within the shared layout. The constructor
 * reaches the same method through a posted command, so the remembered state is applied once the
 * window has a size.
 */
#include "ContentAndHelpBar.h"

#include "core/SettingKeys.h"

namespace
{
/** Of the bar and the open pane together. */
constexpr int openWidth = 300;
} // namespace

ContentAndHelpBar::ContentAndHelpBar(juce::StretchableLayoutManager& paneLayout, int indexInLayout)
    : StretchableLayoutResizerBar(&paneLayout, indexInLayout, true),
      layout(paneLayout),
      itemIndex(indexInLayout),
      isOpen(settings::showHelp.get())
{
    setMouseCursor(juce::MouseCursor::PointingHandCursor);

    // The window has no size to measure from until start-up has returned.
    postCommandMessage(0);
}

void ContentAndHelpBar::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0x7fd3d3d3));
    StretchableLayoutResizerBar::paint(g);

    g.setFont(juce::Font(13.0f, juce::Font::bold | juce::Font::italic));
    g.setColour(juce::Colours::grey);
    // The quarter turn makes the text read downwards and swings its box to the left of the origin;
    // the shift by 13 brings it back onto the bar.
    g.addTransform(juce::AffineTransform::rotation(juce::MathConstants<float>::halfPi).translated(13.0f, 4.0f));
    g.drawText("HELP", 0, 0, 100, 15, juce::Justification::topLeft, false);
}

void ContentAndHelpBar::mouseDown(const juce::MouseEvent&)
{
    isOpen = !isOpen;
    settings::showHelp.set(isOpen);
    applyState();
}

void ContentAndHelpBar::applyState()
{
    // In a parent 1000 wide the bar is asked to start at 700 when open and at 988 when closed.
    // This only changes the layout's figures; hasBeenMoved() makes the parent lay its children out
    // again.
    layout.setItemPosition(itemIndex, getParentWidth() - (isOpen ? openWidth : width));
    hasBeenMoved();
}
