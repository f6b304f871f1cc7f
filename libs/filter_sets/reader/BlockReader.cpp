#include "filter_sets/reader/BlockReader.h"

#include <optional>

namespace kavri::parser::FIIR
{
namespace
{

constexpr std::size_t maxExtraLength = 1023;

/** Takes the next number off a list such as "[ 1 2 3 ]". */
std::optional<float> takeNumber(std::string_view& list)
{
    constexpr std::string_view separators = "[] ";
    const auto start = list.find_first_not_of(separators);
    if (start == std::string_view::npos)
        return std::nullopt;

    const auto token = list.substr(start, list.find_first_of(separators, start) - start);
    list.remove_prefix(start + token.size());
    return static_cast<float>(leadingNumber(token));
}

std::optional<SecondOrderSection> readSection(std::string_view list)
{
    SecondOrderSection section;
    for (float* coefficient : {&section.a1, &section.a2, &section.b0, &section.b1})
    {
        const auto number = takeNumber(list);
        if (!number)
            return std::nullopt;
        *coefficient = *number;
    }
    return section;
}

} // namespace

EResult BlockReader::read(const Element& coefficients, Coefficients& block)
{
    const auto topology = decodeText(textAttribute(coefficients, "Topology"));
    const bool hasSections = topology.startsWithIgnoreCase("FIIR");
    if (!hasSections && !topology.startsWithIgnoreCase("FIR"))
        return unknownTopology;

    taps.clear();
    sections.clear();
    if (const auto result = readTaps(coefficients); result != ok)
        return result;
    if (const auto result = hasSections ? readSections(coefficients) : ok; result != ok)
        return result;

    block = {.sampleRate = static_cast<unsigned>(integerAttribute(coefficients, "Fs")),
             .minimumPhase = integerAttribute(coefficients, "MinPhase") != 0,
             .taps = taps,
             .sections = sections,
             .extra = readExtra(coefficients)};
    return ok;
}

EResult BlockReader::readTaps(const Element& coefficients)
{
    const auto* fir = coefficients.first_node("FIR");
    const auto* tapsElement = fir == nullptr ? nullptr : fir->first_node("taps");
    if (tapsElement == nullptr)
        return firMissing;

    const int declared = integerAttribute(*fir, "NbrOfTaps");
    for (auto list = textOf(*tapsElement); std::ssize(taps) < declared;)
    {
        const auto tap = takeNumber(list);
        if (!tap)
            break;
        taps.push_back(*tap);
    }
    return std::ssize(taps) == declared ? ok : tooFewTaps;
}

EResult BlockReader::readSections(const Element& coefficients)
{
    const auto* iir = coefficients.first_node("IIR");
    if (iir == nullptr)
        return iirMissing;

    for (const auto* element = iir->first_node("section"); element; element = element->next_sibling("section"))
    {
        const auto section = readSection(textOf(*element));
        if (!section)
            return badSections;
        sections.push_back(*section);
    }
    return std::ssize(sections) == integerAttribute(*iir, "NbrOfSections") ? ok : badSections;
}

const char* BlockReader::readExtra(const Element& coefficients)
{
    const auto* element = coefficients.first_node("Extra");
    if (element == nullptr)
        return nullptr;

    extra = textOf(*element).substr(0, maxExtraLength);
    return extra.c_str();
}

} // namespace kavri::parser::FIIR
