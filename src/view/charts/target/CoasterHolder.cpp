/*
 * Shades one limit zone and turns drags of its knob into proposals for the zone's inner edge. A
 * drag start records the zone's bounds, each step offers a new edge to edgeMoved, and the zone
 * resizes only when that callback agrees. Releasing the knob forgets the recorded bounds, and
 * without them a drag step does nothing.
 */
#include "CoasterHolder.h"

namespace
{
const juce::Colour shadeColour = juce::Colour(0xff000000).withAlpha(0.3f);
const juce::Colour outlineColour{0xff7f7f7f};
} // namespace

CoasterHolder::CoasterHolder(Coaster::Side zoneSide) : side(zoneSide), knob(zoneSide)
{
    knob.dragStarted = [this] { onKnobDragStarted(); };
    knob.dragged = [this](int distance) { onKnobDragged(distance); };
    knob.released = [this] { onKnobReleased(); };
    addChildComponent(knob);
    setInterceptsMouseClicks(false, true);
}

bool CoasterHolder::isOnKnob(juce::Point<int> position) const
{
    return !isHidden() && knob.isVisible() && knob.getBounds().contains(position - getPosition());
}

void CoasterHolder::setHidden(bool shouldHide)
{
    Presentable::setHidden(shouldHide);
    knob.setHidden(shouldHide);
    repaint();
}

void CoasterHolder::paint(juce::Graphics& g)
{
    if (isHidden() || shade.isEmpty())
        return;

    g.setColour(shadeColour);
    g.fillRect(shade);
    g.setColour(outlineColour);
    g.drawRect(shade);
}

void CoasterHolder::resized()
{
    shade = getLocalBounds();
    // The knob's column is cut out of the shade, so the shading ends where the knob's column
    // begins.
    const auto knobColumn =
        side == Coaster::Side::low ? shade.removeFromRight(knob.getWidth()) : shade.removeFromLeft(knob.getWidth());
    knob.setTopLeftPosition(knobColumn.getX(), getHeight() / 2 - knob.getHeight() / 2);
    // A zone no wider than the knob hides it, which is also what happens when the owner sets empty
    // bounds.
    knob.setVisible(knob.getWidth() < getWidth());
}

void CoasterHolder::onKnobDragStarted()
{
    boundsAtDragStart = getBounds();
}

void CoasterHolder::onKnobReleased()
{
    boundsAtDragStart.reset();
}

void CoasterHolder::onKnobDragged(int distance)
{
    if (!boundsAtDragStart || !edgeMoved)
        return;

    // Steps count from the recorded bounds, not the present ones, so they do not add up: for a
    // right edge at 100, distances of 5 and then 8 propose 105 and 108, not 113.
    const auto start = *boundsAtDragStart;
    const int edge = (side == Coaster::Side::low ? start.getRight() : start.getX()) + distance;
    if (edgeMoved(edge))
        setBounds(side == Coaster::Side::low ? start.withRight(edge) : start.withLeft(edge));
}
