#pragma once

#include "SnapshotCanvas.h"

/** Owns a view's thumbnail, and refers to that of the view it can be swapped for. */
class SnapshotHolder
{
public:
    virtual ~SnapshotHolder() = default;

    virtual juce::Component& getComponent() = 0;
    virtual juce::Rectangle<int> getViewBounds() const = 0;
    virtual void positionSnapshot() = 0;

    /** Returns this view's thumbnail, showing its picture. */
    SnapshotCanvas& updateSnapshotCanvas()
    {
        ownThumbnail.setImage(snapshotImage);
        return ownThumbnail;
    }

    void attachThumbnail(SnapshotCanvas& other) { attachedThumbnail = &other; }

protected:
    juce::Image snapshotImage;
    SnapshotCanvas ownThumbnail;
    juce::Component::SafePointer<SnapshotCanvas> attachedThumbnail;
};
