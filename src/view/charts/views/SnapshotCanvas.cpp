/*
 * Shows a picture at thumbnail size, and reports a click when a press on it is released.
 */
#include "SnapshotCanvas.h"

SnapshotCanvas::SnapshotCanvas()
{
    setSize(thumbnailWidth, thumbnailHeight);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
}

void SnapshotCanvas::setImage(const juce::Image& newImage)
{
    // A picture at most one pixel wide is kept as it is, and so is any picture while this
    // component has no width to scale to.
    const bool needsScaling = newImage.getWidth() > 1 && getWidth() > 0 && newImage.getBounds() != getLocalBounds();
    image = needsScaling ? newImage.rescaled(getWidth(), getHeight(), juce::Graphics::highResamplingQuality) : newImage;
    repaint();
}

void SnapshotCanvas::paint(juce::Graphics& g)
{
    g.drawImageAt(image, 0, 0);
}

void SnapshotCanvas::mouseUp(const juce::MouseEvent&)
{
    if (std::exchange(pressed, false) && clicked)
        clicked();
}
