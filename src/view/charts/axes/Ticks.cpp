#include "Ticks.h"

#include <array>

namespace chart
{
namespace
{
constexpr double mostSteps = 100001;
constexpr int fallbackDivisions = 5;
constexpr std::array labelledMantissas{1.0f, 2.0f, 3.0f, 5.0f, 7.0f};

/** A float tick at 0.07 is 7.0000001 times its decade. */
constexpr double mantissaTolerance = 1e-4;

/** Allows for a bound that is a float's rendering of a multiple of the step. */
constexpr double stepTolerance = 1e-4;

/** Three significant digits make a step such as 0.005 exact again, which as a float it is not. */
double roundStep(double step)
{
    if (step >= 1)
        return step;

    const double scale = std::pow(10.0, 2 - std::floor(std::log10(step)));
    return std::round(step * scale) / scale;
}

Ticks linearTicks(double min, double max, double step)
{
    const double reach = min < 0 ? std::max(-min, std::abs(max)) : min;
    const double stepsWithinReach = std::clamp(std::ceil(reach / step - stepTolerance) - 1, 0.0, mostSteps);
    const double first = min < 0 ? -stepsWithinReach : stepsWithinReach;
    const double last =
        min < 0 ? stepsWithinReach : std::min(std::floor(max / step + stepTolerance), first + mostSteps);

    Ticks ticks;
    for (auto multiple = std::lround(first); multiple <= std::lround(last); ++multiple)
        ticks.values.push_back(static_cast<float>(static_cast<double>(multiple) * step));
    return ticks;
}

Ticks logarithmicTicks(float min, float max)
{
    Ticks ticks{.values = {}, .evenlySpaced = false};
    for (double decade = std::pow(10.0, std::floor(std::log10(min))); decade <= max; decade *= 10)
        for (int digit = 1; digit <= 9; ++digit)
            if (const auto value = static_cast<float>(digit * decade); value >= min && value <= max)
                ticks.values.push_back(value);
    if (ticks.values.size() > 2)
        return ticks;

    Ticks fifths;
    for (int division = 1; division < fallbackDivisions; ++division)
        fifths.values.push_back(min + (max - min) / fallbackDivisions * static_cast<float>(division));
    return fifths;
}
} // namespace

Ticks computeTicks(AxisType type, float min, float max, float step)
{
    if (!isUsable(min, max) || !isUsable(0, step) || (type == AxisType::logarithmic && min <= 0))
        return {};

    auto ticks = type == AxisType::linear ? linearTicks(min, max, roundStep(step)) : logarithmicTicks(min, max);
    const auto repeats = std::ranges::unique(ticks.values);
    ticks.values.erase(repeats.begin(), repeats.end());
    return ticks;
}

bool isLabelledTick(float value)
{
    for (float decade = 10; decade <= 1e9f; decade *= 10)
        if (std::ranges::any_of(labelledMantissas, [=](float mantissa) { return mantissa * decade == value; }))
            return true;
    return false;
}

bool isRoundTick(float value)
{
    if (!(value > 0) || !std::isfinite(value))
        return false;

    const double mantissa = value / std::pow(10.0, std::floor(std::log10(double{value}) + mantissaTolerance));
    return std::ranges::any_of(labelledMantissas,
                               [=](float labelled) { return std::abs(mantissa - labelled) < mantissaTolerance; });
}
} // namespace chart
