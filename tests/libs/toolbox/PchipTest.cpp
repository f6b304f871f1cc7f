/*
 * Checks shape-preserving cubic interpolation against values worked out by hand, including its
 * slopes, extrapolation and error messages.
 */
#include "Signals.h"

#include "toolbox/Pchip.h"

#include <gmock/gmock.h>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

using Doubles = std::vector<double>;

TEST(Pchip, MatchesKnownCurvesInAnyOrderAndBeyondTheData)
{
    // The slope at 0 is 2 and at the peak 0, so x = 0.5 gives 0.5 * 1 + 0.125 * 2 = 0.75; the same
    // cubic continued to -1 gives -3.
    EXPECT_THAT(interpolatePchip(Doubles{0, 1, 2}, Doubles{0, 1, 0}, Doubles{1.5, 0.5, 2, -1}),
                ElementsAre(0.75, 0.75, 0, -3));
    EXPECT_THAT(interpolatePchip(Doubles{1, 3}, Doubles{2, 6}, Doubles{0, 2, 5}), ElementsAre(0, 4, 10));
}

TEST(Pchip, WeighsUnevenIntervalsAndLimitsTheEnds)
{
    Doubles slopes(4);
    // The secants are 1, 10 and -1. At x = 1 the weighted harmonic mean is 9 / (5 / 1 + 4 / 10) =
    // 5/3, and the sign change at 3 gives 0. The end estimates of -2 and -14/3 are limited to 0
    // and -3.
    spline_pchip_set(Doubles{0, 1, 3, 4}, Doubles{0, 1, 21, 20}, slopes);
    EXPECT_THAT(slopes, Pointwise(DoubleNear(1e-12), Doubles{0, 5.0 / 3, 0, -3}));
}

TEST(Pchip, ExplainsWhatItRefuses)
{
    Doubles out(3);
    EXPECT_THAT(
        [&] {
            spline_pchip_set(Doubles{0, 1, 1}, Doubles{0, 1, 2}, out);
        },
        ThrowsMessage<InterpolationException>(StrEq("spline_pchip_set : X array not strictly increasing")));
    EXPECT_THAT([&] { spline_pchip_val(Doubles{0}, Doubles{0}, Doubles{0}, Doubles{0}, out); },
                ThrowsMessage<InterpolationException>(StrEq("spline_pchip_val : Number of data points less than 2")));
}
