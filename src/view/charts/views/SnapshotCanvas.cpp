#include "SnapshotCanvas.h"

SnapshotCanvas::SnapshotCanvas()
{
    setSize(thumbnailWidth, thumbnailHeight);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
}

void SnapshotCanvas::setImage(const juce::Image& newImage)
{
    image = newImage.getWidth() > 1 ? newImage.rescaled(getWidth(), getHeight(), juce::Graphics::highResamplingQuality)
                                    : newImage;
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
