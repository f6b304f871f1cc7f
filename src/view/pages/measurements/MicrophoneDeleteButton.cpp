/*
 * Draws a small button whose picture follows the mouse.
 */
#include "MicrophoneDeleteButton.h"

#include "core/ResourceManager.h"

MicrophoneDeleteButton::MicrophoneDeleteButton() : Component("DeleteMeasurement")
{
    setSize(15, 15);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    // paint reads the mouse state only when it runs, so entering, leaving and pressing have to
    // cause a repaint.
    setRepaintsOnMouseActivity(true);
}

void MicrophoneDeleteButton::paint(juce::Graphics& g)
{
    const auto image = isMouseOver()         ? ImageId::deleteOver
                       : isMouseButtonDown() ? ImageId::deleteDown
                                             : ImageId::deleteNormal;
    g.drawImageAt(getImage(image), 0, 0);
}
