#pragma once

#include "toolbox/Vector.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace kavritoolbox
{
/** (b0 + b1 z^-1) / (1 + a1 z^-1 + a2 z^-2), with the state of the transposed direct form II. */
struct FiirSection
{
    float a1 = 0, a2 = 0, b0 = 0, b1 = 0;
    float s0 = 0, s1 = 0;
};

/** Four sections side by side, one in each vector lane. */
struct alignas(16) FiirQuad
{
    using Lanes = std::array<float, 4>;
    Lanes b0{}, b1{}, minusA1{}, minusA2{}, s0{}, s1{};
};

struct FiirFilter;

/** Filters in[offset + k stride] into out[offset + k stride] for k below count; the two arrays may be the same. */
using FiirProcess = void(FiirFilter* filter, const float* in, float* out, unsigned count, unsigned offset,
                         unsigned stride);
FiirProcess fiirProcessSimd;
FiirProcess fiirProcessScalar;

/** A short FIR, and in parallel a bank of second-order sections that take over where its taps end.

    Make one with fiirCreate, then call fiirSetFir, fiirAddSection and fiirCook in this order. Successive blocks form
    one signal; without a FIR part the signal passes unchanged. One thread at a time may use a filter. The functions
    ignore a null filter and answer false for it, as they do when memory runs out.
*/
struct FiirFilter
{
    static constexpr std::uint32_t aliveMagic = 0xcafebabe;
    static constexpr std::uint32_t deadMagic = 0xdeadc0de;

    std::span<const float> firTaps() const { return {taps[0].data(), firLength}; }

    std::uint32_t magic = aliveMagic;
    std::atomic<std::int32_t> refCount = 1;

    std::uint32_t firLength = 0;
    std::uint32_t paddedLength = 0; ///< firLength, rounded up to whole vectors
    std::uint32_t padTaps = 0;

    /** Copy r holds the padded taps twice, rotated right by r, so that every write position has an aligned view. */
    std::array<Vector<float>, 4> taps;
    Vector<float> delayLine;
    std::uint32_t writePos = 0;

    std::vector<FiirSection> sections;
    Vector<FiirQuad> quadSections;

    FiirProcess* process = fiirProcessScalar;
};

inline bool fiirIsAlive(const FiirFilter* filter)
{
    return filter != nullptr && filter->magic == FiirFilter::aliveMagic;
}

bool fiirSetFir(FiirFilter* filter, std::span<const float> taps);
bool fiirAddSection(FiirFilter* filter, float a1, float a2, float b0, float b1);

/** Prepares the sections for processing, leaving out those that are all zero. */
bool fiirCook(FiirFilter* filter);

/** Forgets the signal so far. */
void fiirReset(FiirFilter* filter);

/** Filters a block in place. */
void fiirProcess(FiirFilter* filter, std::span<float> samples);

/** Drops one reference and destroys the filter with the last. FiirFilterPtr does this for its own reference. */
void fiirRelease(FiirFilter* filter);

/** One reference to a filter, or null. Copies share the filter. */
class FiirFilterPtr
{
public:
    FiirFilterPtr() = default;
    FiirFilterPtr(std::nullptr_t) {}
    FiirFilterPtr(const FiirFilterPtr& other) noexcept;
    FiirFilterPtr(FiirFilterPtr&& other) noexcept : filter(std::exchange(other.filter, nullptr)) {}
    ~FiirFilterPtr() { fiirRelease(filter); }

    FiirFilterPtr& operator=(FiirFilterPtr other) noexcept
    {
        std::swap(filter, other.filter);
        return *this;
    }

    FiirFilter* get() const { return filter; }
    FiirFilter* operator->() const { return filter; }
    FiirFilter& operator*() const { return *filter; }
    explicit operator bool() const { return filter != nullptr; }
    bool operator==(const FiirFilterPtr&) const = default;

private:
    friend FiirFilterPtr fiirCreate();
    FiirFilter* filter = nullptr;
};

/** A filter without taps and sections; null when memory runs out. */
FiirFilterPtr fiirCreate();
} // namespace kavritoolbox
