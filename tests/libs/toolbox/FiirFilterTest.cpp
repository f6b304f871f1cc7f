/*
 * Checks the running filter, in which taps produce the start of the response and recursive
 * sections add their output from the first sample after the taps. makeFilter builds a filter in
 * the order the tests rely on: taps, sections, cook, and then processing. The expected output
 * comes from a plain convolution plus separately computed recursions, against which the SIMD and
 * the scalar path are both held.
 */
#include "Signals.h"

#include "toolbox/FiirFilter.h"

#include <gmock/gmock.h>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

namespace
{
FiirFilterPtr makeFilter(const Samples& taps, std::initializer_list<FiirSection> sections)
{
    FiirFilterPtr filter = fiirCreate();
    EXPECT_TRUE(fiirSetFir(filter.get(), taps));
    for (const auto& section : sections)
        EXPECT_TRUE(fiirAddSection(filter.get(), section.a1, section.a2, section.b0, section.b1));
    EXPECT_TRUE(fiirCook(filter.get()));
    return filter;
}
} // namespace

TEST(FiirFilter, SectionsTakeOverWhereTheTapsEndAndAResetStartsAfresh)
{
    // The taps give 1 and 0.5. From sample 2 the second section gives 1 and then halves its last
    // output, while the empty section adds nothing.
    const auto filter = makeFilter({1, 0.5f}, {{}, {-0.5f, 0, 1, 0}});
    for (int run = 0; run < 2; ++run)
    {
        Samples response = impulse(6);
        fiirProcess(filter.get(), response);
        EXPECT_THAT(response, ElementsAre(1, 0.5, 1, 0.5, 0.25, 0.125));
        // Without the reset the decay would run on into the next pass, which would then start with
        // 1.0625 instead of 1.
        fiirReset(filter.get());
    }
}

TEST(FiirFilter, BothPathsFollowTheDefinitionAcrossBlocks)
{
    const std::initializer_list<FiirSection> sections{{-1.2f, 0.7f, 0.3f, -0.1f}, {},           {0.5f, 0, 1, 0},
                                                      {0.9f, 0.8f, 0, 1},         {0, 0, 2, 0}, {-0.3f, 0.2f, 1, 1}};
    const Samples input = noise(300, 1);
    for (const std::size_t tapCount : {1, 4, 7, 16, 37})
    {
        const Samples taps = noise(tapCount, 2);
        Samples expected(input.size());
        for (std::size_t n = 0; n < input.size(); ++n)
            for (std::size_t k = 0; k < tapCount && k <= n; ++k)
                expected[n] += taps[k] * input[n - k];
        for (const auto& section : sections)
        {
            const Samples tail = through(input, {{section.b0, section.b1, 0, section.a1, section.a2}});
            // A section hears the input tapCount samples late, so its output is added with that
            // shift.
            for (std::size_t n = tapCount; n < input.size(); ++n)
                expected[n] += tail[n - tapCount];
        }

        for (FiirProcess* const process : {fiirProcessSimd, fiirProcessScalar})
        {
            // Both paths keep state in the filter, so a fresh one is built for each.
            const auto filter = makeFilter(taps, sections);
            Samples output(input.size());
            // The blocks of 1, 7 and 292 samples cover the 300 without a gap; the result is right
            // only if the state carries over between calls.
            for (const auto& [offset, count] : {std::pair{0u, 1u}, {1u, 7u}, {8u, 292u}})
                process(filter.get(), input.data(), output.data(), count, offset, 1);
            EXPECT_THAT(output, Pointwise(FloatNear(1e-5f), expected)) << tapCount;
        }
    }
}

TEST(FiirFilter, FiltersOneOfSeveralInterleavedChannels)
{
    const auto filter = makeFilter({0, 1}, {});
    Samples frames{1, 2, 3, 4, 5, 6};
    // Three frames, channel 1 of 2, in place: the one-sample delay turns 2, 4, 6 into 0, 2, 4 and
    // leaves channel 0 alone.
    filter->process(filter.get(), frames.data(), frames.data(), 3, 1, 2);
    EXPECT_THAT(frames, ElementsAre(1, 0, 3, 2, 5, 4));
}

TEST(FiirFilter, LivesUntilItsLastReferenceGoes)
{
    FiirFilterPtr first = makeFilter({1, 2}, {}), second = first;
    first = nullptr;
    EXPECT_THAT(second->firTaps(), ElementsAre(1, 2));
    second = nullptr;
    // Dropping the first pointer must keep the taps readable, and dropping the second must return
    // the memory.
    EXPECT_EQ(memoryUsage().currentBytes, 0u);
    EXPECT_FALSE(fiirCook(second.get()));
}
