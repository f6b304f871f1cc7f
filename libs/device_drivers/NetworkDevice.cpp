/*
 * Implements what the network drivers share: handing out the last error, answering from the sample
 * rates and filter slots, and wording filter sizes. The rates are kept sorted and without repeats
 * by setSampleRates, and the lookups rely on that order.
 */
#include "NetworkDevice.h"

#include "device_api/TextBuffer.h"

namespace kavri::drivers
{
namespace
{
// Signed and wider than a rate, so that 44100 minus this is -3900 instead of wrapping around.
constexpr std::int64_t preferredSampleRate = 48000;
constexpr unsigned hertzPerDefaultTap = 48;
constexpr unsigned defaultIirSections = 30;
} // namespace

tonvale_io::EResult NetworkDevice::getLastErrorMessage(char* text, unsigned size)
{
    tonvale_io::writeText(lastError.take(), text, size);
    return Result_kOk;
}

bool NetworkDevice::getSampleRate(unsigned index, unsigned* sampleRate)
{
    if (sampleRate == nullptr || index >= sampleRates.size())
        return false;
    *sampleRate = sampleRates[index];
    return true;
}

unsigned NetworkDevice::getDefaultSampleRate()
{
    const auto distance = [](unsigned rate) { return std::abs(rate - preferredSampleRate); };
    // Of two equally near rates the first wins, which is the lower one because the list is sorted.
    return sampleRates.empty() ? 0 : std::ranges::min(sampleRates, {}, distance);
}

bool NetworkDevice::getFilterSet(unsigned slot, unsigned index, tonvale_io::FilterSet** filterSet)
{
    const auto set = slot < getNumSlots() ? slots.find(slot, index) : nullptr;
    // A null filterSet merely asks whether the set exists.
    if (set != nullptr && filterSet != nullptr)
        *filterSet = set.get();
    return set != nullptr;
}

void NetworkDevice::setSampleRates(std::vector<unsigned> rates)
{
    // Sorting comes first because unique removes only adjacent repeats: 96000, 48000, 96000
    // becomes 48000, 96000.
    std::ranges::sort(rates);
    rates.erase(std::ranges::unique(rates).begin(), rates.end());
    sampleRates = std::move(rates);
}

bool NetworkDevice::supportsSampleRate(unsigned rate) const
{
    return std::ranges::binary_search(sampleRates, rate);
}

std::string NetworkDevice::describeFilterSize(unsigned firTaps, unsigned iirSections)
{
    return "NbrOfFIRTaps=" + std::to_string(firTaps) + ";NbrOfIIRSections=" + std::to_string(iirSections);
}

std::string NetworkDevice::describeDefaultFilterSize(unsigned sampleRate)
{
    // The division rounds down: 48000 Hz gives 1000 taps and 44100 Hz gives 918.
    return describeFilterSize(sampleRate / hertzPerDefaultTap, defaultIirSections);
}

} // namespace kavri::drivers
