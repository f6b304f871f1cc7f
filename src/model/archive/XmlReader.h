#pragma once

#include <boost/archive/xml_iarchive.hpp>

#include <vector>

namespace kavri::archive
{

/** Reads what boost::archive::xml_oarchive writes, and answers any damage with an exception.

    Boost's own reader cannot read the NaNs and infinities that its writer writes, trusts the length of tag names, and
    ends the process from its destructor when the last tag is cut.
*/
class XmlReader : public boost::archive::xml_iarchive_impl<XmlReader>
{
public:
    /** Reads the header. */
    explicit XmlReader(std::istream& stream);
    ~XmlReader() override;

    /** Reads the closing tag, without which the archive is not whole. */
    void finish();

    /** Decodes Base64 text. The result grows with the text that is really there, whatever size is asked for. */
    std::vector<char> readBytes(std::uint64_t count);

    /** Whether the element just opened is a null pointer. */
    bool isAtNullPointer() const;

    // Called by Boost.
    using xml_iarchive_impl::load;
    void load(float& number);
    void load(double& number);
    void load_start(const char* name);
    void load_end(const char* name);

private:
    template <typename Number>
    Number readNumber();
    void requireTag(const char* name) const;
};

} // namespace kavri::archive
