#include "filter_sets/FIIRSourceImpl.h"

#include "core/Log.h"

namespace
{

// Lies past the end of the set, so the ordinary bounds checks also catch a channel that has no
// filter.
constexpr unsigned noPosition = std::numeric_limits<unsigned>::max();

/** The position of a channel's filter, after passing over `earlier` others on that channel. */
unsigned findPosition(const FilterSetsImpl::Filters& filters, unsigned channel, std::ptrdiff_t earlier)
{
    // The counter falls only on a matching channel, since && skips it otherwise. std::cmp_equal
    // keeps a negative channel number from matching a large unsigned one.
    for (unsigned position = 0; position < filters.size(); ++position)
        if (std::cmp_equal(filters[position]->getChannel(), channel) && earlier-- == 0)
            return position;
    return noPosition;
}

} // namespace

std::unique_ptr<FIIRSourceImpl> FIIRSourceImpl::create(FilterSetsImpl& set, std::span<const unsigned> channels,
                                                       int defaultSampleRate)
{
    std::vector<Entry> entries;
    for (const unsigned channel : channels)
    {
        // For the channels {2, 2} the first entry counts 0 and takes the first filter on channel
        // 2; the second counts 1 and takes the next.
        const auto earlier = std::ranges::count(entries, channel, &Entry::channel);
        entries.push_back({channel, findPosition(set.getFilters(), channel, earlier)});
    }
    return std::unique_ptr<FIIRSourceImpl>(new FIIRSourceImpl(set, std::move(entries), defaultSampleRate));
}

std::unique_ptr<FIIRSourceImpl> FIIRSourceImpl::createInSetOrder(FilterSetsImpl& set, int defaultSampleRate)
{
    std::vector<Entry> entries;
    for (unsigned position = 0; position < set.getFilters().size(); ++position)
        entries.push_back({position, position});
    return std::unique_ptr<FIIRSourceImpl>(new FIIRSourceImpl(set, std::move(entries), defaultSampleRate));
}

FIIRSourceImpl::FIIRSourceImpl(FilterSetsImpl& filterSet, std::vector<Entry> channelEntries, int defaultRate)
    : set(filterSet), entries(std::move(channelEntries)), defaultSampleRate(defaultRate)
{
}

const std::vector<float>& FIIRSourceImpl::getFullRateFIR(unsigned index, int sampleRate)
{
    return set.getFullRateFIR(rateOrDefault(sampleRate), positionOf(index));
}

double FIIRSourceImpl::getMaxGain(unsigned index) const
{
    return filterAt(index).getMaxGain();
}

float FIIRSourceImpl::getDelay(unsigned index) const
{
    return filterAt(index).getDelay();
}

float FIIRSourceImpl::getGain(unsigned index) const
{
    return filterAt(index).getGain();
}

juce::String FIIRSourceImpl::getName(unsigned index) const
{
    return juce::String::fromUTF8(filterAt(index).getName());
}

void FIIRSourceImpl::log(int level, const juce::String& text)
{
    using namespace kavri::log;
    // The range is tested before the cast, so that only levels from trace to error become a Level.
    if (level >= trace && level <= error && accepts(static_cast<Level>(level)))
        write(static_cast<Level>(level), text.toStdString(), __FILE__, __LINE__);
}

kavri::FIIRBlock FIIRSourceImpl::getFIIR(unsigned index, int sampleRate) const
{
    const auto& blocks = filterAt(index).getBlocks();
    // Needs a block of exactly this rate and the set's phase. Unlike getFullRateFIR, nothing is
    // resampled here.
    const auto found = blocks.find({rateOrDefault(sampleRate), set.isMinimumPhase()});
    return found == blocks.end() ? kavri::FIIRBlock() : found->second;
}

unsigned FIIRSourceImpl::positionOf(unsigned index) const
{
    return index < entries.size() ? entries[index].positionInSet : noPosition;
}

const FilterImpl& FIIRSourceImpl::filterAt(unsigned index) const
{
    // Shared by all missing filters, so that a reference can be returned; its gain, delay and name
    // are 0 or empty.
    static const FilterImpl absent(nullptr, -1, 0);
    const unsigned position = positionOf(index);
    return position < set.getFilters().size() ? *set.getFilters()[position] : absent;
}
