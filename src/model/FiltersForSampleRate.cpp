/*
 * Packs a FIIR filter into text for storage and rebuilds it from there. The two directions must
 * agree on the order of the words, so a change to one needs the same change in the other. Reading
 * checks the announced sizes before it allocates, and gives up with null at the first step that
 * fails.
 */
#include "model/FiltersForSampleRate.h"

namespace kavri
{
namespace
{

// The head is the two 4-byte counts, and a section is four 4-byte coefficients.
constexpr std::uint64_t headBytes = 8;
constexpr std::uint64_t tapBytes = 4;
constexpr std::uint64_t sectionBytes = 16;
constexpr std::int64_t bitsPerCharacter = 6;

/** JUCE allocates whatever size the text announces, so the text must first show that it holds as much. */
bool decodeBlock(const juce::String& text, juce::MemoryBlock& block)
{
    const auto dot = text.indexOfChar('.');
    const auto announced = text.substring(0, dot).getIntValue();
    // The text is a decimal byte count, a dot and the data. A filter with one tap and no sections
    // takes 12 bytes, written as "12." and 16 characters, and 16 * 6 / 8 = 12 passes.
    const auto held = (text.length() - dot - 1) * bitsPerCharacter / 8;
    return dot > 0 && announced >= static_cast<int>(headBytes) && announced <= held && block.fromBase64Encoding(text);
}

} // namespace

juce::String FiltersForSampleRate::fiirToText(const kavritoolbox::FiirFilter* filter)
{
    if (!fiirIsAlive(filter) || (filter->firLength == 0 && filter->sections.empty()))
        return {};

    juce::MemoryOutputStream block;
    block.writeInt(static_cast<int>(filter->firLength));
    block.writeInt(static_cast<int>(filter->sections.size()));
    for (const auto tap : filter->firTaps())
        block.writeFloat(tap);
    for (const auto& section : filter->sections)
        for (const auto coefficient : {section.a1, section.a2, section.b0, section.b1})
            block.writeFloat(coefficient);
    return block.getMemoryBlock().toBase64Encoding();
}

kavritoolbox::FiirFilterPtr FiltersForSampleRate::fiirFromText(const juce::String& text)
{
    juce::MemoryBlock block;
    if (!decodeBlock(text, block))
        return nullptr;

    juce::MemoryInputStream words(block, false);
    const auto tapCount = static_cast<std::uint32_t>(words.readInt());
    const auto sectionCount = static_cast<std::uint32_t>(words.readInt());
    // Worked out in 64 bits, so huge counts cannot wrap round to a small size. One tap and two
    // sections need 8 + 4 + 32 = 44 bytes; surplus bytes are tolerated.
    if (headBytes + tapBytes * tapCount + sectionBytes * sectionCount > block.getSize())
        return nullptr;

    std::vector<float> taps(tapCount);
    std::ranges::generate(taps, [&] { return words.readFloat(); });

    auto filter = kavritoolbox::fiirCreate();
    if (!fiirSetFir(filter.get(), taps))
        return nullptr;

    for (std::uint32_t i = 0; i < sectionCount; ++i)
    {
        // The braces guarantee that the four reads happen from left to right, in the order
        // fiirToText wrote them; function arguments would not.
        const auto [a1, a2, b0, b1] =
            std::array{words.readFloat(), words.readFloat(), words.readFloat(), words.readFloat()};
        if (!fiirAddSection(filter.get(), a1, a2, b0, b1))
            return nullptr;
    }
    return fiirCook(filter.get()) ? filter : nullptr;
}

} // namespace kavri
