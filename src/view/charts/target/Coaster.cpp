/*
 * Draws the knob picture for one side at the picture's own size, and draws nothing while hidden;
 * the mouse gestures go to callbacks that the owner sets.
 */
#include "Coaster.h"

#include "core/ResourceManager.h"

Coaster::Coaster(Side side) : image(getImage(side == Side::low ? ImageId::coasterKnobLeft : ImageId::coasterKnobRight))
{
    setComponentID(side == Side::low ? "lowLimit" : "highLimit");
    setSize(image.getWidth(), image.getHeight());
    setMouseCursor(juce::MouseCursor::LeftRightResizeCursor);
}

void Coaster::setHidden(bool shouldHide)
{
    Presentable::setHidden(shouldHide);
    repaint();
}

void Coaster::paint(juce::Graphics& g)
{
    if (!isHidden())
        g.drawImageAt(image, 0, 0);
}
