#include "toolbox/FftSize.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kavritoolbox
{
namespace
{
constexpr int minSize = 8;
constexpr int maxDoublings = 21;

std::int64_t doubleUntil(std::int64_t size, int n)
{
    for (int doublings = 0; doublings < maxDoublings && size < n; ++doublings)
        size *= 2;
    return size;
}
} // namespace

int nextFastFftSize(int n)
{
    if (n < minSize)
        return 0;

    const std::int64_t limit = std::min<std::int64_t>(std::int64_t{2} * n, std::numeric_limits<int>::max());
    std::int64_t best = limit;
    for (const int threes : {1, 3, 9, 27})
        for (const int fives : {1, 5, 25, 125})
            for (const int sevens : {1, 7, 49, 343})
                for (const int elevens : {1, 11})
                    if (const auto size = doubleUntil(threes * fives * sevens * elevens, n); size >= n)
                        best = std::min(best, size);

    return best < limit ? static_cast<int>(best) : 0;
}
} // namespace kavritoolbox
