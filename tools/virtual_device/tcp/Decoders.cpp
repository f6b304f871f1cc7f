/*
 * Turns the bytes of one sample rate into one impulse response per channel. decodeFilters picks
 * the format by topology: either float records of equal size, which are the response itself or the
 * taps and sections to compute it from, or a blob whose words point to the taps of a high-rate and
 * a low-rate path. Data that does not fit ends in a failed require.
 */
#include "Decoders.h"

#include "virtual_device/FilterResponses.h"
#include "virtual_device/Require.h"

namespace virtual_device
{
namespace
{

constexpr std::size_t wordBytes = 4;

/** The same number of little-endian floats for each channel. */
std::vector<Samples> splitIntoRecords(std::string_view data, std::size_t channels)
{
    // channels must not be 0, which decodeFilters rules out beforehand. For 2 channels, 32 bytes
    // give two records of 4 floats, while 36 bytes are refused.
    require(!data.empty() && data.size() % (channels * wordBytes) == 0, "The data does not fit the channels");

    juce::MemoryInputStream stream(data.data(), data.size(), false);
    std::vector<Samples> records(channels, Samples(data.size() / channels / wordBytes));
    for (auto& record : records)
        std::ranges::generate(record, [&] { return stream.readFloat(); });
    return records;
}

Samples decodeFiir(std::span<const float> record, int sampleRate)
{
    constexpr std::size_t valuesPerSection = 4;
    const std::size_t taps = fiirTaps(sampleRate);
    // The exact size lets the loop below, which takes four values at a time, end on an empty span.
    require(record.size() == taps + valuesPerSection * fiirSections, "The filter has the wrong size");

    std::vector<Section> sections;
    for (auto values = record.subspan(taps); !values.empty(); values = values.subspan(valuesPerSection))
        sections.push_back({.a1 = values[0], .a2 = values[1], .b0 = values[2], .b1 = values[3], .b2 = 0});
    return fiirResponse(record.first(taps), sections, sampleRate);
}

// The last six words of a record are its high-rate path and then its low-rate path: they begin at
// words 2 and 5 of 8, or at words 6 and 9 of 12. Channel 2 is marked 18 in the first layout and 26
// in the second.
struct BlobLayout
{
    std::size_t recordWords;
    unsigned idsPerChannel;
};

constexpr BlobLayout drfirLayout{8, 9};
constexpr BlobLayout drfir2Layout{12, 13};

std::uint32_t wordAt(std::string_view blob, std::size_t index)
{
    // Every word of the blob is read through here, so a wrong offset or count ends in this check.
    require(index < blob.size() / wordBytes, "The data ends too early");
    return juce::ByteOrder::bigEndianInt(&blob[index * wordBytes]);
}

/** One path is three words: its delay, its tap count and the byte offset of its Q29 taps. */
Samples tapsOfPath(std::string_view blob, std::size_t path, std::size_t mostTaps)
{
    // Checked before the vector is made, so that a count in the data cannot claim any amount of
    // memory.
    require(wordAt(blob, path + 1) <= mostTaps, "The filter has the wrong size");

    Samples taps(wordAt(blob, path + 1));
    // Byte offset 44 is word 11. The cast to int below keeps the sign: 0x20000000 becomes 1 and
    // 0xE0000000 becomes -1.
    auto next = wordAt(blob, path + 2) / wordBytes;
    std::ranges::generate(taps, [&] { return static_cast<float>(static_cast<int>(wordAt(blob, next++))) * 0x1p-29f; });
    return taps;
}

/** A record's gains are not applied: the attenuation that they state is already in the taps. */
std::vector<Samples> decodeBlob(std::string_view blob, BlobLayout layout, int sampleRate,
                                std::span<const unsigned> channels)
{
    constexpr std::uint32_t tag = 0xCACEBABA;
    constexpr std::size_t headerWords = 3;
    constexpr std::size_t pathWords = 3;
    // The tag is stored little-endian, unlike the other words, so the big-endian reading is
    // swapped back.
    require(juce::ByteOrder::swap(wordAt(blob, 0)) == tag, "Not a dual-rate blob");
    require(std::cmp_equal(wordAt(blob, 1), sampleRate) && wordAt(blob, 2) == channels.size(),
            "The blob is not what was announced");

    std::vector<Samples> responses;
    for (const unsigned channel : channels)
    {
        const auto record = headerWords + responses.size() * layout.recordWords;
        const auto lowPath = record + layout.recordWords - pathWords;
        const auto highPath = lowPath - pathWords;
        require(wordAt(blob, record) == channel * layout.idsPerChannel, "The block is another channel's");
        require(std::cmp_less(wordAt(blob, highPath), sampleRate), "The delay is too long");

        responses.push_back(dualRateResponse(tapsOfPath(blob, highPath, highRateTaps), wordAt(blob, highPath),
                                             tapsOfPath(blob, lowPath, lowRateTaps), 1));
    }
    return responses;
}

} // namespace

std::vector<Samples> decodeFilters(Topology topology, std::string_view data, int sampleRate,
                                   std::span<const unsigned> channels)
{
    // An empty list would make splitIntoRecords divide by zero.
    require(!channels.empty(), "The data is for no channel");
    if (topology == Topology::drfir || topology == Topology::drfir2)
        return decodeBlob(data, topology == Topology::drfir ? drfirLayout : drfir2Layout, sampleRate, channels);

    auto records = splitIntoRecords(data, channels.size());
    if (topology == Topology::fiir)
        for (auto& record : records)
            record = decodeFiir(record, sampleRate);
    return records;
}

} // namespace virtual_device
