/*
 * Runs the filter sample by sample, as a FIR over the recent input plus a bank of recursive
 * sections fed with the input from firLength samples earlier. Both parts share one circular delay
 * line, which is written backwards: the newest sample sits at writePos and older ones follow at
 * rising indices, wrapping at paddedLength. processBlock handles striding and the empty FIR,
 * processSample keeps the order of reads and writes, and the path type supplies the scalar or the
 * vector arithmetic.
 */
#include "toolbox/FiirFilter.h"
#include "toolbox/detail/FlushDenormals.h"

#include <bit>
#include <cstring>

namespace kavritoolbox
{
namespace
{
using Float4 = float __attribute__((vector_size(16)));

// The address must be a multiple of 16 bytes, as the compiler is told to rely on it.
Float4 load(const float* aligned)
{
    Float4 lanes;
    std::memcpy(&lanes, std::assume_aligned<16>(aligned), sizeof lanes);
    return lanes;
}

float sumOfLanes(Float4 lanes)
{
    return (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
}

struct ScalarPath
{
    static float runFir(const FiirFilter& filter)
    {
        float sum = 0;
        std::size_t slot = filter.writePos;
        for (const float tap : filter.firTaps())
        {
            sum += tap * filter.delayLine[slot];
            slot = slot + 1 == filter.paddedLength ? 0 : slot + 1;
        }
        return sum;
    }

    static float runSections(FiirFilter& filter, float input)
    {
        float sum = 0;
        for (FiirSection& section : filter.sections)
        {
            // Transposed direct form II without a b2 term, so s1 carries feedback alone. s0 has to
            // be updated before s1, because it uses the s1 of the previous sample.
            const float output = section.b0 * input + section.s0;
            section.s0 = section.b1 * input + section.s1 - section.a1 * output;
            section.s1 = -section.a2 * output;
            sum += output;
        }
        return sum;
    }
};

struct VectorPath
{
    static float runFir(const FiirFilter& filter)
    {
        const std::size_t length = filter.paddedLength;
        const std::size_t rotation = filter.writePos % 4;
        // Moves the taps instead of the history, so that both are read from aligned addresses and
        // the history from slot 0 on. With paddedLength 8 and writePos 6, rotation is 2 and the
        // view starts at 8 - 4 = 4; slot 6, the newest sample, then meets element 10, which is tap
        // 0.
        const float* const taps = filter.taps[rotation].data() + (length - (filter.writePos - rotation));
        const float* const history = filter.delayLine.data();

        // Four independent sums hide the latency of the additions.
        Float4 sums[4] = {};
        std::size_t i = 0;
        for (; i + 16 <= length; i += 16)
            for (std::size_t k = 0; k < 4; ++k)
                sums[k] += load(history + i + 4 * k) * load(taps + i + 4 * k);
        // paddedLength is a multiple of 4, so whole vectors finish the rest.
        for (; i < length; i += 4)
            sums[0] += load(history + i) * load(taps + i);
        return sumOfLanes((sums[0] + sums[1]) + (sums[2] + sums[3]));
    }

    static float runSections(FiirFilter& filter, float input)
    {
        Float4 sum = {};
        for (FiirQuad& quad : filter.quadSections)
        {
            // The same recursion as in the scalar path, for four sections at once. All of them
            // receive the same input, as the bank is parallel and not a cascade.
            const Float4 output = load(quad.b0.data()) * input + load(quad.s0.data());
            quad.s0 = std::bit_cast<FiirQuad::Lanes>(load(quad.b1.data()) * input + load(quad.s1.data()) +
                                                     load(quad.minusA1.data()) * output);
            quad.s1 = std::bit_cast<FiirQuad::Lanes>(load(quad.minusA2.data()) * output);
            sum += output;
        }
        return sumOfLanes(sum);
    }
};

template <typename Path>
float processSample(FiirFilter& filter, float input)
{
    // Must be read before the new input is stored. When firLength equals paddedLength, this is the
    // very slot at writePos, still holding the sample from firLength steps ago. With 5 taps padded
    // to 8 and writePos 6, it is slot 11 % 8 = 3.
    const float inputPastFir = filter.delayLine[(filter.writePos + filter.firLength) % filter.paddedLength];
    filter.delayLine[filter.writePos] = input;
    const float head = Path::runFir(filter);
    // Steps back one slot, from 0 to paddedLength - 1.
    filter.writePos = (filter.writePos == 0 ? filter.paddedLength : filter.writePos) - 1;
    return head + Path::runSections(filter, inputPastFir);
}

template <typename Path>
void processBlock(FiirFilter* filter, const float* in, float* out, unsigned count, std::size_t index, unsigned stride)
{
    if (!fiirIsAlive(filter))
        return;

    const FlushDenormals flushDenormals;
    // Offset 1 and stride 2 visit 1, 3, 5 and so on, the second channel of an interleaved stereo
    // block. The test for an empty FIR also keeps processSample from taking a remainder by a
    // paddedLength of zero.
    for (; count > 0; --count, index += stride)
        out[index] = filter->firLength == 0 ? in[index] : processSample<Path>(*filter, in[index]);
}
} // namespace

void fiirProcessSimd(FiirFilter* filter, const float* in, float* out, unsigned count, unsigned offset, unsigned stride)
{
    processBlock<VectorPath>(filter, in, out, count, offset, stride);
}

void fiirProcessScalar(FiirFilter* filter, const float* in, float* out, unsigned count, unsigned offset,
                       unsigned stride)
{
    processBlock<ScalarPath>(filter, in, out, count, offset, stride);
}
} // namespace kavritoolbox
