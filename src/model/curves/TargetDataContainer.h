#pragma once

#include "model/ChartControlsConfig.h"
#include "model/curves/IDataProvider.h"

#include <vector>

/** The breakpoints of a target curve while a chart edits them. Every edit keeps the ranges up to date. */
class TargetDataContainer final : public kavri::IDataProvider<float>
{
public:
    using Points = std::vector<juce::Point<float>>;

    /** What findIndex() answers when there are no points. */
    static constexpr unsigned noIndex = 0xFFFFFFFF;

    explicit TargetDataContainer(Points initialPoints = {});

    const Points& getPoints() const { return points; }
    void setPoint(int index, juce::Point<float> point);

    /** Inserts before the index; size() appends. */
    void insertPoint(int index, juce::Point<float> point);
    void removePoint(int index);

    unsigned size() const override { return static_cast<unsigned>(points.size()); }

    float getX(int index) const override { return points[static_cast<std::size_t>(index)].x; }
    float getY(int index) const override { return points[static_cast<std::size_t>(index)].y; }

    /** The x of the first and of the last point, even while a drag has the points out of order. */
    float getMinX() const override { return extent.minX; }
    float getMaxX() const override { return extent.maxX; }
    float getMinY() const override { return extent.minY; }
    float getMaxY() const override { return extent.maxY; }

    /** Unlike the other curves, this one finds a point that lies exactly at x. */
    unsigned findIndex(float x) const override;

    /** What the chart had in view when it placed the points. */
    chart::SSystemRange chartRange;

private:
    void recomputeRanges();

    Points points;
    chart::SSystemRange extent;
};
