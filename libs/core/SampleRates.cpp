#include "SampleRates.h"

#include "Features.h"

std::vector<unsigned> getStandardSampleRates()
{
    std::vector<unsigned> rates{44100, 48000, 96000, 176400, 192000, 352800, 384000};
    std::erase_if(rates,
                  [highest = features::maxSampleRate.get()](unsigned rate) { return std::cmp_greater(rate, highest); });
    return rates;
}
