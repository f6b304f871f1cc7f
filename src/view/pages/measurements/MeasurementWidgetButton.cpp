/*
 * Draws a room's icon below its name and emits `clicked` when pressed, provided that the button is
 * neither selected nor blocked. The tooltip and the cursor read the same two flags each time they
 * are asked.
 */
#include "MeasurementWidgetButton.h"

#include "core/ResourceManager.h"

namespace
{
constexpr int captionInset = 10;
constexpr int iconDrop = 10;
} // namespace

MeasurementWidgetButton::MeasurementWidgetButton(const BasicRoom& room)
    : Component(room.name), icon(getImage(room.icon))
{
}

// A selected room keeps its plain name even while blocked, because the mark is meant for rooms
// that can't be switched to.
juce::String MeasurementWidgetButton::getTooltip()
{
    return blocked && !selected ? getName() + " (BLOCKED)" : getName();
}

void MeasurementWidgetButton::paint(juce::Graphics& g)
{
    g.setColour(juce::Colours::white);
    g.fillRect(getLocalBounds().reduced(2));
    // Centred, then moved down by 10 pixels to leave space for the caption.
    g.drawImageAt(icon, getWidth() / 2 - icon.getWidth() / 2, getHeight() / 2 - icon.getHeight() / 2 + iconDrop);

    g.setColour(juce::Colours::black);
    g.setFont(14.0f);
    g.drawText(getName(), getLocalBounds().translated(captionInset, captionInset), juce::Justification::topLeft, false);
}

void MeasurementWidgetButton::mouseDown(const juce::MouseEvent&)
{
    if (takesClicks())
        clicked();
}

juce::MouseCursor MeasurementWidgetButton::getMouseCursor()
{
    return takesClicks() ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor;
}
