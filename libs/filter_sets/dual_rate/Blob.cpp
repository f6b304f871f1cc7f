/*
 * Serialises the blocks of a dual-rate device into one stream of 32-bit words. All records come
 * before the first tap, so the tap offsets are computed ahead from the record size and a running
 * tap count. The writer remembers clipped and non-finite values as it goes and judges them at the
 * end, so a failure leaves the caller's blob untouched.
 */
#include "filter_sets/dual_rate/Blob.h"

#include "filter_sets/topology/Failures.h"

namespace kavri::topology
{
namespace
{

constexpr std::uint32_t tag = 0xCACEBABA;
constexpr std::uint64_t headerWords = 3;
constexpr std::uint64_t bytesPerWord = 4;

template <typename Block>
constexpr bool hasAuxiliaryGains = std::is_same_v<Block, DRFIR2::SFilterBlock>;

// Must equal the number of words that writeRecord emits, or the byte offsets miss the taps.
template <typename Block>
constexpr std::uint64_t recordWords = hasAuxiliaryGains<Block> ? 12 : 8;

template <typename Block>
constexpr std::uint64_t capacityWords = hasAuxiliaryGains<Block> ? 198220 : 132364;

class WordWriter
{
public:
    // JUCE's writeInt is little-endian, unlike the call that writes the other words.
    WordWriter() { stream.writeInt(static_cast<int>(tag)); }

    void write(std::initializer_list<std::uint64_t> words)
    {
        for (const auto word : words)
            stream.writeIntBigEndian(static_cast<int>(word));
    }

    void writeGain(double decibels) { writeFixedPoint(static_cast<float>(std::pow(10.0, decibels / 20)), 0x1p23f); }

    void writeTaps(std::span<const float> taps)
    {
        for (const float tap : taps)
            writeFixedPoint(tap, 0x1p29f);
    }

    juce::Result finish(Blob& blob) const
    {
        if (!finite)
            return notFinite();

        blob = {stream.getMemoryBlock(), clippedValues};
        return juce::Result::ok();
    }

private:
    void writeFixedPoint(float value, float one)
    {
        if (!std::isfinite(value))
        {
            // The word is left out, which shifts all that follows; finish() therefore refuses the
            // whole stream.
            finite = false;
            return;
        }

        // Rounds halves up. A tap of 4.0 scales to 2^31, is limited to 2^31 - 1 and counts as
        // clipped, while -4.0 just fits.
        const double scaled = std::floor(value * one + 0.5f);
        const double limited = std::clamp<double>(scaled, INT32_MIN, INT32_MAX);
        clippedValues += limited != scaled ? 1 : 0;
        stream.writeIntBigEndian(static_cast<std::int32_t>(limited));
    }

    juce::MemoryOutputStream stream;
    unsigned clippedValues = 0;
    bool finite = true;
};

template <typename Block>
void writeRecord(WordWriter& writer, const Block& block, std::uint64_t firstTapWord)
{
    writer.write({block.blockId});
    writer.writeGain(block.gainDb);
    if constexpr (hasAuxiliaryGains<Block>)
        for (const std::size_t index : {0, 2, 1, 3})
            writer.writeGain(block.auxiliaryGainsDb[index]);

    writer.write({block.highRateDelay, block.highRate.size(), firstTapWord * bytesPerWord});
    writer.write({0, block.lowRate.size(), (firstTapWord + block.highRate.size()) * bytesPerWord});
}

} // namespace

template <typename Block>
bool fitsInBlob(std::uint64_t channels, std::uint64_t totalTaps)
{
    // The first test keeps a huge tap count from wrapping the sum in the second.
    return totalTaps <= capacityWords<Block> &&
           headerWords + channels * recordWords<Block> + totalTaps <= capacityWords<Block>;
}

template <typename Block>
juce::Result writeBlob(unsigned sampleRate, std::span<const Block> blocks, Blob& blob)
{
    WordWriter writer;
    writer.write({sampleRate, blocks.size()});

    std::uint64_t totalTaps = 0;
    for (const auto& block : blocks)
    {
        // With two "DRFIR" channels of 100 + 100 taps, the first tap word is 3 + 2 * 8 = 19, so
        // the offsets are 76 and 476, and the second channel starts at 876.
        writeRecord(writer, block, headerWords + blocks.size() * recordWords<Block> + totalTaps);
        totalTaps += block.highRate.size() + block.lowRate.size();
    }
    if (!fitsInBlob<Block>(blocks.size(), totalTaps))
        return unsupportedSize();

    for (const auto& block : blocks)
    {
        writer.writeTaps(block.highRate);
        writer.writeTaps(block.lowRate);
    }
    return writer.finish(blob);
}

template bool fitsInBlob<DRFIR::SFilterBlock>(std::uint64_t, std::uint64_t);
template bool fitsInBlob<DRFIR2::SFilterBlock>(std::uint64_t, std::uint64_t);
template juce::Result writeBlob(unsigned, std::span<const DRFIR::SFilterBlock>, Blob&);
template juce::Result writeBlob(unsigned, std::span<const DRFIR2::SFilterBlock>, Blob&);

} // namespace kavri::topology
