#pragma once

#include "model/archive/XmlReader.h"

#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>

/** XML archives, for the project file and the design server. These headers are slow to compile: include them from few
    sources, and from no other header.

    A type takes part through a function template `serialize(Archive&, Type&, unsigned version)` in its own namespace or
    in boost::serialization, which names each of its members with element().
*/
namespace kavri::archive
{

using XmlWriter = boost::archive::xml_oarchive;

template <typename Archive>
constexpr bool isReading = Archive::is_loading::value;

template <typename Archive, typename T>
void element(Archive& archive, const char* name, T& value)
{
    archive& boost::serialization::make_nvp(name, value);
}

/** Unlike Boost's own form, which reserves as much as the count asks for, this one grows with the items it finds. */
template <typename T>
void serialize(XmlReader& archive, std::vector<T>& list, unsigned /*version*/)
{
    std::uint64_t count = 0;
    unsigned itemVersion = 0;
    element(archive, "count", count);
    element(archive, "item_version", itemVersion);

    list.clear();
    while (list.size() < count)
        element(archive, "item", list.emplace_back());
}

/** Writes a whole archive that holds one value. */
template <typename T>
void write(std::streambuf& sink, const char* rootName, const T& root)
{
    std::ostream stream(&sink);
    stream.imbue(std::locale::classic());
    XmlWriter archive(stream, boost::archive::no_codecvt);
    archive << boost::serialization::make_nvp(rootName, root);
}

/** Reads such an archive, or throws a std::exception and leaves the value partly filled. */
template <typename T>
void read(std::streambuf& source, const char* rootName, T& root)
{
    std::istream stream(&source);
    stream.imbue(std::locale::classic());
    XmlReader archive(stream);
    element(archive, rootName, root);
    archive.finish();
}

} // namespace kavri::archive
