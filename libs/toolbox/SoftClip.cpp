/*
 * Compresses the peaks of a spectrum by taking each value to dB, bending it there and converting
 * it back. Values up to the knee are not rewritten, so they keep their exact bits; that includes
 * zeros, whose level is minus infinity.
 */
#include "toolbox/SoftClip.h"

#include <cmath>

namespace kavritoolbox
{
namespace
{
constexpr float minKneeStartDb = -10;

/** The Hermite cubic that leaves the diagonal at startDb and levels out at (endDb, ceilingDb). */
float bend(float db, float startDb, float endDb, float ceilingDb)
{
    // From 0 to 10 dB with a ceiling of 5, a level of 5 gives 2.5 + 1.25 = 3.75.
    const float along = (db - startDb) / (endDb - startDb);
    return startDb + (ceilingDb - startDb) * along * along * (3 - 2 * along) +
           (db - startDb) * (1 - along) * (1 - along);
}
} // namespace

ERR_CODE softClipSpectrum(std::span<float> values, std::string_view mode, float kneeStartDb, float kneeEndDb,
                          float ceilingDb)
{
    // A NaN in any of the three levels fails a comparison and is refused.
    const bool kneeIsValid = kneeStartDb >= minKneeStartDb && kneeStartDb <= kneeEndDb && kneeStartDb <= ceilingDb;
    if (values.empty() || !kneeIsValid || (mode != "lin" && mode != "pwr"))
        return SOFTCLIPSPECTRUM_INVALID_INDATA;

    const float dbPerDecade = mode == "lin" ? 20 : 10;
    for (float& value : values)
    {
        const float db = dbPerDecade * std::log10(value);
        // Testing the end first means that bend never divides by zero when both knee levels are
        // equal.
        if (db >= kneeEndDb)
            value = std::pow(10.0f, ceilingDb / dbPerDecade);
        else if (db > kneeStartDb)
            value = std::pow(10.0f, bend(db, kneeStartDb, kneeEndDb, ceilingDb) / dbPerDecade);
    }
    return OK;
}
} // namespace kavritoolbox
