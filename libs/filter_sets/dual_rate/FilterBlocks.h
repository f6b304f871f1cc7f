#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace kavri::topology
{

namespace DRFIR
{
/** One channel as a dual-rate device runs it. The block does not own the coefficients. */
struct SFilterBlock
{
    std::span<const float> lowRate;
    std::span<const float> highRate;
    std::uint32_t highRateDelay = 0; ///< In full-rate samples.
    std::uint32_t blockId = 0;
    double gainDb = 0;
};
} // namespace DRFIR

namespace DRFIR2
{
struct SFilterBlock : DRFIR::SFilterBlock
{
    std::array<std::uint32_t, 4> auxiliaryGainsDb{};
};
} // namespace DRFIR2

} // namespace kavri::topology
