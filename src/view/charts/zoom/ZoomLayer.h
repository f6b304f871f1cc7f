#pragma once

#include "ZoomRectangle.h"
#include "model/ChartControlsConfig.h"

#include <optional>

/** The gesture that spans a rubber band over a chart. */
class ZoomLayer
{
public:
    virtual ~ZoomLayer() = default;

protected:
    void beginZoom(const juce::MouseEvent& event);

    /** Keeps the band within the width of the event's component. Does nothing unless a gesture has begun. */
    void dragZoom(const juce::MouseEvent& event);

    /** The range that the band covered, unless it was too small to be meant. */
    std::optional<chart::SSystemRange> endZoom();

    virtual chart::SSystemRange pixelRectToRange() const = 0;

    ZoomRectangle rubberBand;
};
