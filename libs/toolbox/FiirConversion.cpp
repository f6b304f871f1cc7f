/*
 * Splits a long impulse response at a tap: the head becomes the filter's FIR, and the tail is
 * fitted as a sum of modes that are merged into second-order sections. modelTail finds the poles
 * and then the residues, addSections turns them into real coefficients, and fiirCook packs the
 * result for processing. The model is kept in double and rounded to float just when a section is
 * formed, so stability is tested on the rounded values. The caller's filter is replaced last, so a
 * failure leaves it as it was.
 */
#include "toolbox/FiirConversion.h"

#include "toolbox/SampleRates.h"
#include "toolbox/detail/TailModel.h"

#include <cmath>
#include <optional>

namespace kavritoolbox
{
namespace
{
constexpr unsigned minSections = 2;
constexpr unsigned maxSections = 1024;
constexpr float minTailMs = 80;
constexpr int stabilisingAttempts = 4;

using ComplexMode = TailModel::Mode<std::complex<double>>;
using RealMode = TailModel::Mode<double>;

/** Nothing when the poles do not stay inside the unit circle once the coefficients are rounded. */
std::optional<FiirSection> stableSection(double a1, double a2, double b0, double b1)
{
    const FiirSection section{static_cast<float>(a1), static_cast<float>(a2), static_cast<float>(b0),
                              static_cast<float>(b1)};
    // The roots of z^2 + a1 z + a2 lie inside the unit circle exactly when a2 < 1 and |a1| < 1 +
    // a2. With a2 = 0.81, a1 has to stay within 1.81 either way. NaN fails the test too.
    if (section.a2 < 1 && std::abs(section.a1) < 1.0 + section.a2)
        return section;
    return std::nullopt;
}

// Adds a mode to its conjugate, which cancels the imaginary parts: r / (1 - p z^-1) plus its
// mirror has the numerator 2 Re r - 2 Re(r conj p) z^-1. When rounding makes the section unstable,
// the pole is scaled by maxPoleRadius and tried again, with the residue unchanged.
std::optional<FiirSection> sectionFor(ComplexMode mode)
{
    for (int attempt = 0; attempt < stabilisingAttempts; ++attempt, mode.pole *= TailModel::maxPoleRadius)
        if (const auto section = stableSection(-2 * mode.pole.real(), std::norm(mode.pole), 2 * mode.residue.real(),
                                               -2 * (mode.residue * std::conj(mode.pole)).real()))
            return section;
    return std::nullopt;
}

// Puts two first-order modes over a common denominator. Poles 0.5 and 0.25 with residues 1 and 2
// give a1 = -0.75, a2 = 0.125, b0 = 3 and b1 = -1.25. There is no second attempt here.
std::optional<FiirSection> sectionFor(RealMode a, RealMode b)
{
    return stableSection(-(a.pole + b.pole), a.pole * b.pole, a.residue + b.residue,
                         -(a.residue * b.pole + b.residue * a.pole));
}

bool addSections(FiirFilter* filter, const TailModel& model, unsigned sectionCount)
{
    const auto& real = model.realModes;
    std::vector<std::optional<FiirSection>> sections;
    sections.reserve(std::max<std::size_t>(model.conjugatePairs.size() + (real.size() + 1) / 2 + 1, sectionCount));
    for (const auto& mode : model.conjugatePairs)
        sections.push_back(sectionFor(mode));

    // Real modes go in twos; the last of an odd number is paired with an empty mode.
    for (std::size_t i = 0; i < real.size(); i += 2)
        sections.push_back(sectionFor(real[i], i + 1 < real.size() ? real[i + 1] : RealMode{}));

    sections.push_back(FiirSection{.b0 = static_cast<float>(model.directTerm)});
    // Pads up to sectionCount and never shortens, because the new size is at least the present
    // one.
    sections.resize(std::max<std::size_t>(sections.size(), sectionCount), FiirSection{});

    // Stops at the first section that is missing or cannot be added, and the caller then discards
    // the whole filter.
    return std::ranges::all_of(
        sections, [=](const auto& section)
        { return section && fiirAddSection(filter, section->a1, section->a2, section->b0, section->b1); });
}

ERR_CODE modelTail(std::span<const float> tail, int sampleRate, unsigned sectionCount, TailModel& model)
{
    // The tail must not be empty here; the 80 ms check in fir2Fiir sees to that. A tail without
    // anything after its first sample has no decay to fit, so the direct term alone describes it.
    if (std::ranges::all_of(tail.subspan(1), [](float sample) { return sample == 0; }))
    {
        model.directTerm = tail[0];
        return OK;
    }

    // One section is kept for the direct term.
    if (const ERR_CODE error = findPoles(tail, sampleRate, 2 * (static_cast<int>(sectionCount) - 1), model))
        return error;
    return fitResidues(tail, model);
}

// Needs a positive length, since it writes the first sample. The reset keeps the probe's remains
// out of the signal that the caller filters next.
Vector<float> impulseResponseOf(FiirFilter* filter, int length)
{
    Vector<float> response(length);
    response[0] = 1;
    fiirProcess(filter, response);
    fiirReset(filter);
    return response;
}
} // namespace

ERR_CODE fir2Fiir(std::span<const float> fir, unsigned sectionCount, int firTapCount, int sampleRate,
                  FiirFilterPtr& filter, Vector<float>& impulse, int impulseLength)
try
{
    if (!isSupportedSampleRate(sampleRate) || sectionCount < minSections || sectionCount > maxSections ||
        firTapCount < 0 || std::ssize(fir) - firTapCount < samplesIn(minTailMs, sampleRate))
        return FIR2FIIR_INVALID_INPUT;

    TailModel model;
    if (const ERR_CODE error = modelTail(fir.subspan(firTapCount), sampleRate, sectionCount, model))
        return error;

    FiirFilterPtr converted = fiirCreate();
    if (!converted)
        return FIR2FIIR_MEM_ALLOC_ERR;
    if (!addSections(converted.get(), model, sectionCount))
        return FIR2FIIR_FIIR_ADD_BQ_ERR;
    if (!fiirSetFir(converted.get(), fir.first(firTapCount)))
        return FIR2FIIR_FIIR_SET_FIR_ERR;
    // Has to follow addSections, because it packs the sections present at that moment.
    if (!fiirCook(converted.get()))
        return FIR2FIIR_FIIR_COOK_ERR;

    if (impulseLength > 0)
        impulse = impulseResponseOf(converted.get(), impulseLength);
    filter = std::move(converted);
    return OK;
}
catch (const std::bad_alloc&)
{
    return FIR2FIIR_MEM_ALLOC_ERR;
}
} // namespace kavritoolbox
