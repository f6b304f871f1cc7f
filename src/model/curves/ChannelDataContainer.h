#pragma once

#include "model/curves/IDataProvider.h"
#include "toolbox/Vector.h"

#include <vector>

/** An impulse response over seconds, or a spectrum over Hz.

    Keeps its own samples, because a job may replace the project's while a chart is drawing them. The x axis is uniform
    and is not stored.
*/
class ChannelDataContainer final : public kavri::IDataProvider<float>
{
public:
    /** Null data gives an empty curve. */
    ChannelDataContainer(const kavritoolbox::Vector<float>* data, unsigned sampleRate, bool isTimeData);

    unsigned size() const override { return static_cast<unsigned>(yValues.size()); }

    float getX(int index) const override { return static_cast<float>(index) * xStep; }
    float getY(int index) const override { return yValues[static_cast<std::size_t>(index)]; }

    float getMinX() const override { return 0; }
    float getMaxX() const override { return getX(static_cast<int>(size()) - 1); }
    float getMinY() const override { return yRange.getStart(); }
    float getMaxY() const override { return yRange.getEnd(); }

    unsigned findIndex(float x) const override { return findLastPointBelow(x); }
    float getYAt(float x) const override;

private:
    std::vector<float> yValues;
    juce::Range<float> yRange;
    float xStep = 0;
};
