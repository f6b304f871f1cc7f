#include "toolbox/HalfWindow.h"

#include <cmath>
#include <numbers>

namespace kavritoolbox
{
ERR_CODE applyHalfWindow(std::span<float> values, int fadeLength)
{
    if (fadeLength < 2 || std::ssize(values) < fadeLength)
        return APPLYHALFWINDOW_INVALID_INPUT;

    // sin^2(x / 2) is (1 - cos x) / 2, without the cancellation that would silence the end of a long fade.
    for (int fromEnd = 1; fromEnd <= fadeLength; ++fromEnd)
    {
        const float sine = std::sin(0.5f * std::numbers::pi_v<float> * fromEnd / fadeLength);
        values[values.size() - fromEnd] *= sine * sine;
    }
    return OK;
}
} // namespace kavritoolbox
