/*
 * Creates, fills, resets and releases the reference-counted filter. Each section is kept in a
 * plain list, which the scalar path runs, and fiirCook copies the nonzero ones into groups of four
 * for the vector path. The two forms hold separate state, so a reset has to clear both. The
 * functions test the filter's magic number first and do nothing on a null pointer.
 */
#include "toolbox/FiirFilter.h"

#include <algorithm>

namespace kavritoolbox
{
namespace
{
constexpr std::size_t laneCount = std::tuple_size_v<FiirQuad::Lanes>;

// Rounds up: 5 items need (5 + 3) / 4 = 2 quads, and 0 items need none.
std::size_t quadsFor(std::size_t count)
{
    return (count + laneCount - 1) / laneCount;
}

bool hasVectorUnit()
{
#if defined(__SSE__) || defined(__ARM_NEON)
    return true;
#else
    return false;
#endif
}

bool isAudible(const FiirSection& section)
{
    return section.a1 != 0 || section.a2 != 0 || section.b0 != 0 || section.b1 != 0;
}

// Writes tap i at (i + rotation) % paddedLength in both halves. With 8 taps and rotation 1, tap 0
// lands at 1 and 9, and tap 7 wraps to 0 and 8. Without taps the loop is skipped, so the modulo
// never divides by zero.
Vector<float> rotatedTwice(std::span<const float> taps, std::size_t paddedLength, std::size_t rotation)
{
    Vector<float> copy(2 * paddedLength);
    for (std::size_t i = 0; i < taps.size(); ++i)
    {
        const std::size_t place = (i + rotation) % paddedLength;
        copy[place] = copy[paddedLength + place] = taps[i];
    }
    return copy;
}
} // namespace

FiirFilterPtr::FiirFilterPtr(const FiirFilterPtr& other) noexcept : filter(other.filter)
{
    if (filter != nullptr)
        ++filter->refCount;
}

FiirFilterPtr fiirCreate()
{
    FiirFilterPtr created;
    // A new filter starts with a count of 1, which is the reference that this pointer takes over
    // without counting up.
    created.filter = new (std::nothrow) FiirFilter;
    if (created && hasVectorUnit())
        created->process = fiirProcessSimd;
    return created;
}

void fiirRelease(FiirFilter* filter)
{
    // Decrement and test are one atomic step, so when several holders let go at once, just one of
    // them sees zero and deletes.
    if (!fiirIsAlive(filter) || --filter->refCount > 0)
        return;

    filter->magic = FiirFilter::deadMagic;
    delete filter;
}

bool fiirSetFir(FiirFilter* filter, std::span<const float> taps)
try
{
    if (!fiirIsAlive(filter))
        return false;

    // The copies and the delay line are allocated before any field changes, so running out of
    // memory leaves the previous FIR in place. Success drops the FIR's history, but not the state
    // of the sections.
    const std::size_t paddedLength = quadsFor(taps.size()) * laneCount;
    std::array<Vector<float>, laneCount> copies;
    for (std::size_t rotation = 0; rotation < laneCount; ++rotation)
        copies[rotation] = rotatedTwice(taps, paddedLength, rotation);

    filter->delayLine = Vector<float>(paddedLength);
    filter->taps = std::move(copies);
    filter->firLength = static_cast<std::uint32_t>(taps.size());
    filter->paddedLength = static_cast<std::uint32_t>(paddedLength);
    filter->padTaps = filter->paddedLength - filter->firLength;
    filter->writePos = 0;
    return true;
}
catch (const std::bad_alloc&)
{
    return false;
}

bool fiirAddSection(FiirFilter* filter, float a1, float a2, float b0, float b1)
try
{
    if (!fiirIsAlive(filter))
        return false;

    // The vector path does not see the new section until fiirCook runs.
    filter->sections.push_back({a1, a2, b0, b1});
    return true;
}
catch (const std::bad_alloc&)
{
    return false;
}

bool fiirCook(FiirFilter* filter)
{
    if (!fiirIsAlive(filter) ||
        !filter->quadSections.assign(nullptr, quadsFor(std::ranges::count_if(filter->sections, isAudible))))
        return false;

    // Counts placed sections, not list positions, so skipped ones leave no gaps: the fifth nonzero
    // section goes to quad 1, lane 0. The feedback coefficients are stored negated, which lets the
    // vector path add where the scalar one subtracts.
    std::size_t placed = 0;
    for (const FiirSection& section : filter->sections)
    {
        if (!isAudible(section))
            continue;

        FiirQuad& quad = filter->quadSections[placed / laneCount];
        const std::size_t lane = placed++ % laneCount;
        quad.b0[lane] = section.b0;
        quad.b1[lane] = section.b1;
        quad.minusA1[lane] = -section.a1;
        quad.minusA2[lane] = -section.a2;
    }
    return true;
}

void fiirReset(FiirFilter* filter)
{
    if (!fiirIsAlive(filter))
        return;

    std::ranges::fill(filter->delayLine, 0.0f);
    filter->writePos = 0;
    for (FiirSection& section : filter->sections)
        section.s0 = section.s1 = 0;
    for (FiirQuad& quad : filter->quadSections)
        quad.s0 = quad.s1 = {};
}

void fiirProcess(FiirFilter* filter, std::span<float> samples)
{
    if (fiirIsAlive(filter))
        filter->process(filter, samples.data(), samples.data(), static_cast<unsigned>(samples.size()), 0, 1);
}
} // namespace kavritoolbox
