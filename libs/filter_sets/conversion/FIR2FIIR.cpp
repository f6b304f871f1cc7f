/*
 * Splits a FIR into a head, which is copied, and a tail, whose poles are found first and then
 * turned into fitted sections.
 */
#include "filter_sets/conversion/FIR2FIIR.h"

#include "filter_sets/conversion/TailPoles.h"
#include "filter_sets/conversion/TailSections.h"

#include <new>
#include <stdexcept>

namespace kavri::topology
{

bool isConvertible(std::size_t firLength, int taps, int sections)
{
    // With one section set aside, two are the fewest that leave room for a pole pair.
    constexpr int minSections = 2;
    constexpr int maxSections = 256;
    return taps >= 0 && firLength > static_cast<std::size_t>(taps) && sections >= minSections &&
           sections <= maxSections;
}

FIIRBlock FIR2FIIR(std::span<const float> fir, int taps, int sections, double sampleRate)
{
    if (taps < 0 || sections < 1 || std::ssize(fir) < taps)
        throw std::bad_array_new_length();
    // Written as a negation so that NaN is refused too.
    if (!isConvertible(fir.size(), taps, sections) || !(sampleRate > 0))
        throw std::invalid_argument("the filter size or the sample rate is out of range");

    const std::vector<double> tail(fir.begin() + taps, fir.end());

    // One section is set aside for the direct term.
    const auto poles = findTailPoles(tail, 2 * (sections - 1), sampleRate);

    FIIRBlock block{{fir.begin(), fir.begin() + taps}, fitTailSections(tail, poles)};
    // Pads with all-zero sections, which add nothing to the output. With 8 sections, up to 14
    // poles are asked for.
    block.sections.resize(sections);
    return block;
}

} // namespace kavri::topology
