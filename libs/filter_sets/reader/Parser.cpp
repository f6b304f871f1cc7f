#include "filter_sets/reader/Parser.h"

#include "core/XmlDepth.h"
#include "filter_sets/reader/BlockReader.h"

namespace kavri::parser::FIIR
{
namespace
{

constexpr std::size_t maxDepth = 64;

/** Stands in when a document is only checked. */
struct Checker final : IFIIRCallback
{
    unsigned wantedParts() const override { return allParts; }
    bool begin(const Header&) override { return true; }
    bool addFilter(unsigned, const Channel&) override { return true; }
    bool addCoefficients(unsigned, const Coefficients&) override { return true; }
};

Header readHeader(const Element& element)
{
    return {.projectName = textAttribute(element, "ProjectName"),
            .technology = textAttribute(element, "Technology"),
            .channelCount = integerAttribute(element, "ChannelCount"),
            .creationDate = textAttribute(element, "CreationDate"),
            .creator = textAttribute(element, "Creator"),
            .creatorVersion = textAttribute(element, "CreatorVersion"),
            .fileName = textAttribute(element, "FileName"),
            .numberRepresentation = textAttribute(element, "NumberRepresentation"),
            .tsexp = textAttribute(element, "tsexp")};
}

Channel readChannel(const Element& element)
{
    return {.name = textAttribute(element, "Name"),
            .number = integerAttribute(element, "Number"),
            .subwoofer = integerAttribute(element, "Subwoofer", Channel().subwoofer),
            .gainDb = floatAttribute(element, "GaindB"),
            .delayMs = floatAttribute(element, "Delayms"),
            .maxFilterGainDb = floatAttribute(element, "MaxFilterGaindB"),
            .crossoverHz = floatAttribute(element, "xoverFreq")};
}

const Element* findRoot(const Element& document, const char* name)
{
    const auto* node = document.first_node(name);
    while (node != nullptr && node->type() != rapidxml::node_element)
        node = node->next_sibling(name);
    return node;
}

class Walk
{
public:
    explicit Walk(IFIIRCallback& receiverToFill) : receiver(receiverToFill), wanted(receiver.wantedParts()) {}

    EResult visitDocument(std::string text, const char* rootName)
    {
        if (isXmlDeeperThan(text, maxDepth))
            return malformedXml;

        const auto document = std::make_unique<rapidxml::xml_document<>>();
        document->parse<rapidxml::parse_default>(text.data());

        const auto* root = findRoot(*document, rootName);
        if (root == nullptr)
            return rootMissing;

        const auto* header = root->first_node("Tonvale");
        return header == nullptr ? headerMissing : visitHeader(*header);
    }

private:
    EResult visitHeader(const Element& header)
    {
        if (wants(IFIIRCallback::headerPart) && !receiver.begin(readHeader(header)))
            return refusedByReceiver;

        unsigned ordinal = 0;
        for (const auto* channel = header.first_node("Channel"); channel; channel = channel->next_sibling("Channel"))
            if (const auto result = visitChannel(*channel, ordinal++); result != ok)
                return result;
        return ordinal == 0 ? channelsMissing : ok;
    }

    EResult visitChannel(const Element& channel, unsigned ordinal)
    {
        if (wants(IFIIRCallback::channelParts) && !receiver.addFilter(ordinal, readChannel(channel)))
            return refusedByReceiver;
        if (!wants(IFIIRCallback::coefficientParts))
            return ok;

        for (const auto* node = channel.first_node("Coefficients"); node; node = node->next_sibling("Coefficients"))
        {
            Coefficients block;
            if (const auto result = blockReader.read(*node, block); result != ok)
                return result;
            if (!receiver.addCoefficients(ordinal, block))
                return refusedByReceiver;
        }
        return ok;
    }

    bool wants(IFIIRCallback::Parts part) const { return (wanted & part) != 0; }

    IFIIRCallback& receiver;
    const unsigned wanted;
    BlockReader blockReader;
};

} // namespace

EResult parse(const char* text, IFIIRCallback* receiver, const char* rootName) noexcept
try
{
    if (text == nullptr)
        return malformedXml;

    Checker checker;
    return Walk(receiver == nullptr ? checker : *receiver).visitDocument(text, rootName);
}
catch (const rapidxml::parse_error&)
{
    return malformedXml;
}
catch (const std::bad_alloc&)
{
    return outOfMemory;
}
catch (...)
{
    return refusedByReceiver;
}

} // namespace kavri::parser::FIIR
