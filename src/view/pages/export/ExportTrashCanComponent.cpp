/*
 * Draws the trash can, greyed behind while an accepted drag is over it, and hands a dropped filter
 * set to the matrix for confirmDiscard().
 */
#include "ExportTrashCanComponent.h"

#include "core/ResourceManager.h"

void ExportTrashCanComponent::paint(juce::Graphics& g)
{
    if (hovered)
    {
        g.setColour(juce::Colours::grey.withAlpha(juce::uint8{0x54}));
        g.fillRoundedRectangle(getLocalBounds().toFloat().reduced(5), 10);
    }
    g.setOpacity(1);
    g.drawImageAt(getImage(ImageId::trashcanFull), 0, 0);
}

void ExportTrashCanComponent::itemDropped(const SourceDetails& drag)
{
    // A drop is not followed by itemDragExit(), so the highlight has to be cleared here.
    setHovered(false);
    if (auto* tile = dynamic_cast<ExportFilterSetComponent*>(drag.sourceComponent.get()))
        matrix.confirmDiscard(*tile);
}

void ExportTrashCanComponent::setHovered(bool isHovered)
{
    hovered = isHovered;
    repaint();
}
