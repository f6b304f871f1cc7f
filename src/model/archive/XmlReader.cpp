/*
 * Adapts Boost's XML input archive so that tags, numbers and sample data are checked as they are
 * read. The constructor consumes the header; Boost then calls load_start(), load() and load_end()
 * around each named element, and finish() has to come last. The parser keeps the name and
 * attributes of the latest tag in gimpl->rv, which the checks here rely on.
 */
#include "model/archive/XmlReader.h"

#include "model/files/PlainText.h"

#include <boost/archive/impl/basic_xml_iarchive.ipp>
#include <boost/archive/impl/xml_iarchive_impl.ipp>

// Boost's library holds this code only for its own archive classes, so it is instantiated here for
// XmlReader.
template class boost::archive::basic_xml_iarchive<kavri::archive::XmlReader>;
template class boost::archive::xml_iarchive_impl<kavri::archive::XmlReader>;

namespace kavri::archive
{
namespace
{

constexpr std::int8_t notBase64 = -1;
constexpr std::int8_t blank = -2;

/** By character: its six bits, or one of the two marks above. */
constexpr auto base64Values = []
{
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    std::array<std::int8_t, 256> values{};
    values.fill(notBase64);
    for (std::int8_t value = 0; const auto character : alphabet)
        values[static_cast<unsigned char>(character)] = value++;
    // Blanks are skipped, not refused, because the writer breaks long data into lines.
    for (const auto character : std::string_view(" \t\n\v\f\r"))
        values[static_cast<unsigned char>(character)] = blank;
    return values;
}();

} // namespace

// With no_header the base leaves both ends of the archive to this class.
XmlReader::XmlReader(std::istream& stream)
    : xml_iarchive_impl(stream,
                        boost::archive::no_header | boost::archive::no_codecvt | boost::archive::no_xml_tag_checking)
{
    // Opens the boost_serialization element that finish() closes.
    init();
}

XmlReader::~XmlReader() = default;

void XmlReader::finish()
{
    if (!gimpl->parse_end_tag(is))
        throw std::runtime_error("The archive is incomplete");
    requireTag("boost_serialization");
}

std::vector<char> XmlReader::readBytes(std::uint64_t count)
{
    auto& source = *is.rdbuf();
    std::vector<char> bytes;
    unsigned bits = 0;
    for (int bitCount = 0; bytes.size() < count;)
    {
        // The end of the input becomes 0xFF, which is no Base64 either.
        const auto value = base64Values[static_cast<unsigned char>(source.sbumpc())];
        if (value == notBase64)
            throw std::runtime_error("Damaged sample data");
        if (value == blank)
            continue;

        bits = (bits << 6) | static_cast<unsigned>(value);
        bitCount += 6;
        // For "TW", 19 and 22 make 1238 in 12 bits; shifting out the lower 4 gives 77, the byte
        // 'M'. Those 4 bits stay for the next byte, and the cast drops older ones above.
        if (bitCount >= 8)
            bytes.push_back(static_cast<char>(bits >> (bitCount -= 8)));
    }

    // Padding is consumed so that the parser continues behind the data.
    while (source.sgetc() == '=')
        source.sbumpc();
    return bytes;
}

bool XmlReader::isAtNullPointer() const
{
    // Boost writes class id -1 for a null pointer. load_start() resets the id, so a tag without
    // one does not count as null.
    return gimpl->rv.class_id == -1;
}

template <typename Number>
Number XmlReader::readNumber()
{
    std::string text;
    // Loaded as a string, since load() for a Number would call back into this function.
    load(text);
    if (const auto number = parseNumber<Number>(trimmed(text)))
        return *number;
    throw std::runtime_error("Not a number in <" + gimpl->rv.object_name + ">");
}

void XmlReader::load(float& number)
{
    number = readNumber<float>();
}

void XmlReader::load(double& number)
{
    number = readNumber<double>();
}

void XmlReader::load_start(const char* name)
{
    if (name == nullptr)
        return;

    // The parser would let an attribute that this tag lacks keep the value from an earlier one.
    gimpl->rv.class_id = 0;
    gimpl->rv.version = 0;
    gimpl->rv.tracking_level = boost::archive::tracking_type(false);
    xml_iarchive_impl::load_start(name);
    requireTag(name);
}

void XmlReader::load_end(const char* name)
{
    if (name == nullptr)
        return;

    xml_iarchive_impl::load_end(name);
    requireTag(name);
}

void XmlReader::requireTag(const char* name) const
{
    using boost::archive::xml_archive_exception;

    if (gimpl->rv.object_name != name)
        throw xml_archive_exception(xml_archive_exception::xml_archive_tag_mismatch, name);
}

} // namespace kavri::archive
