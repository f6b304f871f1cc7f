/*
 * Runs a complete filter design on eight threads at once and compares the results with the same
 * designs run one after another. A design finds excess-phase zeros, turns them into a time
 * correction, convolves that with a minimum-phase filter and converts the result to a FIIR filter.
 * Exact equality shows that the designs do not disturb each other, and the memory count at the end
 * that nothing is left behind.
 */
#include "Signals.h"

#include "toolbox/AllPass.h"
#include "toolbox/FftFilter.h"
#include "toolbox/FiirConversion.h"
#include "toolbox/MagnitudeDesign.h"
#include "toolbox/TimeCorrection.h"

#include <gmock/gmock.h>

#include <future>

using namespace kavritoolbox;
using namespace signals;
using namespace testing;

namespace
{
/** The response of a channel's finished filter, by every step of the design. */
Samples designChannel(unsigned channel)
{
    const Samples room = roomResponse(channel);
    // The length depends on the channel, so the parallel designs also differ in size.
    const std::span<const float> impulses[] = {std::span(room).first(3000 + channel)};

    ZeroList zeros;
    bool reverseSign = false;
    Vector<float> timeCorrection, response;
    EXPECT_EQ(excessPhaseZerosForTimeCorrFilter(impulses, rate, {16, 0.5f, 1.6f}, zeros, reverseSign), OK);
    EXPECT_THAT(zeros, Not(IsEmpty()));
    // The last two arguments repeat 1.6 and 0.5 from the parameters above, in the opposite order.
    EXPECT_EQ(apZeros2Imp(zeros, timeCorrection, 768, rate, true, 1.6f, 0.5f), OK);

    std::map<unsigned, Vector<float>> filters{{rate, {}}};
    EXPECT_EQ(designMinPhaseFilters(impulses, rate, flatTarget(), filters, 150), OK);
    EXPECT_EQ(fftFiltInPlace(filters[rate], timeCorrection), OK);

    FiirFilterPtr filter;
    EXPECT_EQ(fir2Fiir(filters[rate], 30, 1000, rate, filter, response, 8000), OK);
    return {response.begin(), response.end()};
}
} // namespace

TEST(Concurrency, EightDesignsAtOnceEqualThoseInTurnAndLeaveNoMemory)
{
    std::vector<std::future<Samples>> running;
    // The async policy forces a thread for each design; the default could defer them and run them
    // in turn.
    for (unsigned channel = 0; channel < 8; ++channel)
        running.push_back(std::async(std::launch::async, designChannel, channel));
    // The comparison runs must not start while parallel designs are still going, or they would not
    // be in turn.
    for (const auto& design : running)
        design.wait();

    for (unsigned channel = 0; channel < 8; ++channel)
        EXPECT_TRUE(running[channel].get() == designChannel(channel)) << channel;
    EXPECT_EQ(memoryUsage().currentBytes, 0u);
}
