/*
 * Draws the footer with its version text and offers the feedback link where the edition has one. A
 * click on the link gathers the system facts, writes them into a page in the temporary folder and
 * opens that page.
 */
#include "FooterWindow.h"

#include "ProblemReport.h"
#include "core/Features.h"
#include "core/Product.h"
#include "view/look/Drawing.h"

namespace
{
// Both distances run from the footer's right edge to the left edge of the item.
constexpr int versionFromRight = 105;
constexpr int linkFromRight = 175;
} // namespace

FooterWindow::FooterWindow()
{
    feedbackLink.setFont(juce::Font(13.0f, juce::Font::underlined), false, juce::Justification::horizontallyCentred);
    feedbackLink.setSize(70, 20);
    feedbackLink.changeWidthToFitText();
    feedbackLink.onClick = writeBugReport;
    // Without the feature the link is never added as a child, so positioning it in resized() has
    // no visible effect.
    if (features::feedbackLink.get())
        addAndMakeVisible(feedbackLink);
}

void FooterWindow::paint(juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setGradientFill(verticalGradient(0xffe7e7e7, 0xffc3c3c3, bounds.getHeight()));
    g.fillAll();
    g.setColour(juce::Colour(0xff373737));
    g.drawLine({bounds.getTopLeft(), bounds.getTopRight()});
    g.setColour(windowFrameColour);
    // The extra half pixel puts half of the frame's line outside the component, where it is
    // clipped.
    g.drawRect(bounds.expanded(0.5f));

    g.setColour(juce::Colours::black);
    g.setFont(12.0f);
    g.drawText(product::version, getLocalBounds().withX(getWidth() - versionFromRight),
               juce::Justification::centredLeft, false);
}

void FooterWindow::resized()
{
    feedbackLink.setTopLeftPosition(getWidth() - linkFromRight, 2);
}

void FooterWindow::writeBugReport()
{
    const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory);
    // If the page could not be written, nothing opens.
    if (const auto file = writeProblemReport(gatherSystemFacts(), folder))
        file->startAsProcess();
}
