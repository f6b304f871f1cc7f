/*
 * Runs a rubber band from press to release. beginZoom() shows it empty, dragZoom() stretches it,
 * and endZoom() has the subclass convert it before it is hidden and emptied.
 */
#include "ZoomLayer.h"

namespace
{
/** A band must be larger than this both ways, in pixels. */
constexpr int smallestBand = 10;
} // namespace

void ZoomLayer::beginZoom(const juce::MouseEvent& event)
{
    rubberBand.setBounds({event.getPosition(), event.getPosition()});
    rubberBand.setVisible(true);
    rubberBand.toFront(false);
}

void ZoomLayer::dragZoom(const juce::MouseEvent& event)
{
    // Visibility doubles as the flag for a running gesture.
    if (rubberBand.isVisible())
        rubberBand.setBounds(
            {event.getMouseDownPosition(), {std::clamp(event.x, 0, event.eventComponent->getWidth()), event.y}});
}

std::optional<chart::SSystemRange> ZoomLayer::endZoom()
{
    std::optional<chart::SSystemRange> range;
    // A band of 11 by 11 pixels gives a range; one of 200 by 10 gives none.
    if (rubberBand.getWidth() > smallestBand && rubberBand.getHeight() > smallestBand)
        range = pixelRectToRange();

    rubberBand.setVisible(false);
    rubberBand.setSize(0, 0);
    return range;
}
