#include "Spline.h"

#include "toolbox/Pchip.h"

void Spline::setPoints(std::span<const juce::Point<float>> points)
{
    xValues.clear();
    yValues.clear();
    for (const auto& point : points)
    {
        xValues.push_back(point.x);
        yValues.push_back(point.y);
    }
    update();
}

void Spline::update()
{
    derivatives.resize(xValues.size());
    try
    {
        kavritoolbox::spline_pchip_set(xValues, yValues, derivatives);
    }
    catch (const kavritoolbox::InterpolationException&)
    {
        derivatives.clear();
    }
}

float Spline::interpolate(float x) const
{
    if (!isValid())
        return 0.0f;

    const double at = x;
    double value = 0.0;
    kavritoolbox::spline_pchip_val(xValues, yValues, derivatives, {&at, 1}, {&value, 1});
    return static_cast<float>(value);
}
