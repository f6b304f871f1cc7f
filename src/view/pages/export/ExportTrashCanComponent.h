#pragma once

#include "ExportMatrixListBox.h"

/** Takes a filter set that is dragged out of a slot. The matrix must outlive it. */
class ExportTrashCanComponent final : public juce::Component, public juce::DragAndDropTarget
{
public:
    explicit ExportTrashCanComponent(ExportMatrixListBox& slots) : Component("trashCan"), matrix(slots) {}

    void paint(juce::Graphics& g) override;

private:
    bool isInterestedInDragSource(const SourceDetails& drag) override
    {
        return drag.description == export_drag::filterOut;
    }
    void itemDragEnter(const SourceDetails&) override { setHovered(true); }
    void itemDragExit(const SourceDetails&) override { setHovered(false); }
    void itemDropped(const SourceDetails& drag) override;
    void setHovered(bool isHovered);

    ExportMatrixListBox& matrix;
    bool hovered = false;
};
