/*
 * Exercises the toolbox's groundwork: error names, the counting allocator and its error hook, the
 * vector, FFT sizes and array helpers. The allocator's counters are shared by the whole process,
 * so the checks for zero bytes need earlier blocks to have been freed.
 */
#include "Signals.h"

#include "toolbox/Arrays.h"
#include "toolbox/ErrorCode.h"
#include "toolbox/FftSize.h"
#include "toolbox/Vector.h"

#include <gmock/gmock.h>

#include <cstdarg>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

namespace
{
std::string lastReport;

// Formats the report as printf would, cut to 199 characters, and leaves it in lastReport for the
// test to read.
void recordReport(void*, const char* format, ...)
{
    char text[200];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    lastReport = text;
}
} // namespace

TEST(ErrorCode, IsNamedByItsValue)
{
    EXPECT_STREQ(errorCodeName(OK), "OK");
    EXPECT_STREQ(errorCodeName(ERR_CODE{114}), "TARGETPARAMS2SPECTRUM_INVALID_INDATA");
    EXPECT_STREQ(errorCodeName(ERR_CODE{176}), "ERR_OPERATION_CANCELED");
    EXPECT_EQ(errorCodeName(ERR_CODE{177}), nullptr);
}

TEST(Allocator, AlignsAndCountsItsBlocks)
{
    const std::array blocks{ktb_alloc(100), ktb_alloc(50), ktb_alloc(0)};
    for (void* const block : blocks)
        EXPECT_TRUE(block != nullptr && reinterpret_cast<std::uintptr_t>(block) % 16 == 0);

    ktb_free(blocks[0]);
    // The count is of requested bytes: 50 remain after the 100 are freed, and the block of size 0
    // adds nothing although it has an address of its own.
    EXPECT_EQ(memoryUsage().currentBytes, 50u);
    EXPECT_GE(memoryUsage().peakBytes, 150u);

    for (void* const block : {blocks[1], blocks[2], static_cast<void*>(nullptr)})
        ktb_free(block);
    EXPECT_EQ(memoryUsage().currentBytes, 0u);
}

TEST(Allocator, ReportsWhatItCannotSupply)
{
    const ErrorHook previous = setErrorHook(recordReport);
    EXPECT_EQ(ktb_alloc(UINT64_MAX), nullptr);
    EXPECT_THAT(lastReport,
                MatchesRegex(R"(ktb_alloc failed size=18446744073709551615 \(max [0-9]+ bytes, current 0\))"));

    // The vector is created after the report has been matched, since that pattern expects no bytes
    // in use.
    Vector<float> values{1, 2};
    EXPECT_FALSE(values.assign(nullptr, PTRDIFF_MAX / sizeof(float)));
    // A failed assign drops the old contents instead of keeping 1 and 2.
    EXPECT_TRUE(values.empty());
    setErrorHook(previous);
}

TEST(Vector, CopiesZeroFillsAndTakesAPartOfItself)
{
    Vector<float> values{1, 2, 3};
    const Vector<float> copy = values;
    // The source lies inside the vector's own storage, so assign has to cope with the overlap.
    values.assign(std::span(values).subspan(1));
    EXPECT_THAT(values, ElementsAre(2, 3));
    EXPECT_THAT(copy, ElementsAre(1, 2, 3));

    values.assign(nullptr, 3);
    EXPECT_THAT(values, ElementsAre(0, 0, 0));
    values.clear();
    EXPECT_EQ(values.data(), nullptr);
}

TEST(FftSize, IsTheNextWithSmallFactors)
{
    // Sizes are products of 2, 3, 5 and 7: 1001 = 7 * 11 * 13 moves up to 1008, and 1025 to 1029 =
    // 3 * 7 * 7 * 7. A length of 7 gives 0.
    for (const auto& [n, size] :
         {std::pair{7, 0}, {8, 8}, {1000, 1000}, {1001, 1008}, {1025, 1029}, {32769, 32928}, {88200, 88200}})
        EXPECT_EQ(nextFastFftSize(n), size) << n;
}

TEST(Arrays, ShiftFillsWithZerosAndRefusesTheWholeLength)
{
    // Positive places move the values right and negative ones left; a shift by the full length
    // returns false and changes nothing.
    for (const auto& [places, expected] :
         {std::pair{1, Samples{0, 1, 2, 3}}, {-1, {2, 3, 4, 0}}, {0, {1, 2, 3, 4}}, {4, {1, 2, 3, 4}}})
    {
        Samples values{1, 2, 3, 4};
        EXPECT_EQ(shiftArray(values, places), places != 4);
        EXPECT_EQ(values, expected);
    }
}

TEST(Arrays, PeakIsFoundAtEveryPlace)
{
    EXPECT_EQ(peakAbs({}), 0);
    // The odd length and the walk through all positions would expose a sample skipped at either
    // end.
    for (std::size_t at = 0; at < 19; ++at)
        EXPECT_EQ(peakAbs(impulse(19, at, -3)), 3) << at;
}
