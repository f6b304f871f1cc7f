#include "DatagramMessage.h"

#include <array>

namespace kavri::ipc
{
namespace
{
constexpr std::uint32_t protocolConstant = 0x4B564950;
constexpr std::uint32_t checksumSeed = 0x04C11DB7;
constexpr std::size_t wordBytes = 4;

enum HeaderWord : std::size_t
{
    randomWord,
    markWord,
    lengthWord,
    checksumWord
};

constexpr auto checksumTable = []
{
    constexpr std::uint32_t reflectedPolynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t index = 0; index < table.size(); ++index)
    {
        auto entry = index;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry >> 1) ^ ((entry & 1) != 0 ? reflectedPolynomial : 0);
        table[index] = (entry << 24) | ((entry & 0xFF00) << 8) | ((entry >> 8) & 0xFF00) | (entry >> 24);
    }
    return table;
}();

std::uint32_t readWord(std::string_view header, HeaderWord word)
{
    return juce::ByteOrder::littleEndianInt(&header[word * wordBytes]);
}

bool beginsWithHeader(std::string_view datagram)
{
    return datagram.size() >= datagramHeaderBytes &&
           readWord(datagram, randomWord) == (readWord(datagram, markWord) ^ protocolConstant);
}
} // namespace

std::uint32_t datagramChecksum(std::string_view body)
{
    const auto bytesInWholeWords = body.size() - body.size() % wordBytes;
    auto checksum = checksumSeed;
    for (std::size_t position = 0; position < body.size(); ++position)
    {
        const auto swapped = position < bytesInWholeWords ? position ^ (wordBytes - 1) : position;
        checksum = (checksum << 8) ^ checksumTable[(checksum >> 24) ^ static_cast<unsigned char>(body[swapped])];
    }
    return checksum;
}

void writeDatagramHeader(juce::MemoryOutputStream& message)
{
    thread_local juce::Random random;
    const auto mark = random.nextInt();
    const auto body = std::string_view(static_cast<const char*>(message.getData()), message.getDataSize())
                          .substr(datagramHeaderBytes);
    const auto checksum = datagramChecksum(body);

    message.setPosition(0);
    message.writeInt(mark);
    message.writeInt(mark ^ static_cast<int>(protocolConstant));
    message.writeInt(static_cast<int>(body.size()));
    message.writeInt(static_cast<int>(checksum));
}

bool DatagramAssembler::processDatagram(std::string_view datagram)
{
    if (beginsWithHeader(datagram))
    {
        beginMessage(datagram);
        datagram.remove_prefix(datagramHeaderBytes);
    }

    isAssembling = isAssembling && datagram.size() <= message.getSize() - bytesReceived;
    if (!isAssembling)
        return false;

    std::ranges::copy(datagram, message.begin() + bytesReceived);
    bytesReceived += datagram.size();
    if (bytesReceived < message.getSize())
        return false;

    isAssembling = false;
    return datagramChecksum({message.begin(), message.getSize()}) == expectedChecksum;
}

void DatagramAssembler::beginMessage(std::string_view header)
{
    const auto length = readWord(header, lengthWord);
    isAssembling = length <= maxDatagramMessageBytes;
    if (!isAssembling)
        return;

    message.setSize(length);
    bytesReceived = 0;
    expectedChecksum = readWord(header, checksumWord);
}

} // namespace kavri::ipc
