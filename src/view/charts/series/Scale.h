#pragma once

#include "model/curves/IDataProvider.h"

#include <vector>

/** Picks the points of a curve that are worth drawing, so that the cost depends on the width and not on the data. */
class Scale
{
public:
    virtual ~Scale() = default;

    /** The indices found at `count` values of x between `from` and `to`: rising, and each only once. */
    virtual std::vector<unsigned> sampleIndices(unsigned count, const kavri::IDataProvider<float>& curve, float from,
                                                float to) const = 0;
};

/** Samples at the left edge of each pixel column, and so stops one step short of `to`. */
class LinearScale : public Scale
{
public:
    std::vector<unsigned> sampleIndices(unsigned count, const kavri::IDataProvider<float>& curve, float from,
                                        float to) const override;
};

/** Samples evenly in the logarithm, and ends exactly at `to`. Finds nothing unless both bounds are above 0. */
class LogarithmicScale : public Scale
{
public:
    std::vector<unsigned> sampleIndices(unsigned count, const kavri::IDataProvider<float>& curve, float from,
                                        float to) const override;
};
