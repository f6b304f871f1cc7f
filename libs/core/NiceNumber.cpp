#include "NiceNumber.h"

#include <cmath>

float niceNumber(float step)
{
    constexpr float fiveDecimals = 100000.0f;

    if (!std::isfinite(step) || step <= 0.0f)
        return 0.0f;
    if (step < 1.0f)
        return niceNumber(step * fiveDecimals) / fiveDecimals;
    if (step < 10.0f)
        return std::floor(step);

    float factor = 1.0f;
    while (step >= 10.0f)
    {
        step /= 10.0f;
        factor *= 10.0f;
    }
    return factor * std::ceil(step);
}
