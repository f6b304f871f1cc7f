/*
 * Writes a whole project as one XML archive and reads it back. The two functions at the end open
 * the archive on a stream buffer; the document's serialize() then walks its members in file order,
 * and nested types follow through their own forms, here or in the included headers. Members that
 * came with later versions are read only if the stored version has them. The channel count is
 * checked once everything is read.
 */
#include "model/archive/ProjectArchive.h"

#include "model/archive/FilterForms.h"
#include "model/archive/MeasurementForms.h"

#include <boost/serialization/export.hpp>

// Each number equals the highest version that the matching serialize() tests for, and must rise
// with the next added member. Tracking is set to always, so the document's tag carries an object
// id although it is not written through a pointer.
BOOST_CLASS_VERSION(kavri::KavriDocument, 4)
BOOST_CLASS_VERSION(kavri::KavriDocument::target_info_type, 1)
BOOST_CLASS_EXPORT_KEY2(kavri::KavriDocument, "Document")
BOOST_CLASS_TRACKING(kavri::KavriDocument, boost::serialization::track_always)

using kavri::archive::element;
using kavri::archive::textElement;

namespace boost::serialization
{

// This form and the next two have no version tests. Files hold them as version 0, so a new tag
// needs a class version and a test first.
template <typename Archive>
void serialize(Archive& archive, chart::SSystemRange& range, unsigned /*version*/)
{
    element(archive, "minX", range.minX);
    element(archive, "minY", range.minY);
    element(archive, "maxX", range.maxX);
    element(archive, "maxY", range.maxY);
}

template <typename Archive>
void serialize(Archive& archive, chart::ChartControlsConfig& config, unsigned /*version*/)
{
    element(archive, "AVG_BEFORE", config.AVG_BEFORE);
    element(archive, "AVG_AFTER", config.AVG_AFTER);
    element(archive, "ALL_BEFORE", config.ALL_BEFORE);
    element(archive, "ALL_AFTER", config.ALL_AFTER);
    element(archive, "FILTER", config.FILTER);
    element(archive, "TARGET", config.TARGET);
    element(archive, "IMPULSE_VIEW", config.IMPULSE_VIEW);
    element(archive, "ZOOMED", config.ZOOMED);
    element(archive, "zoomHistory", config.zoomHistory);
}

template <typename Archive>
void serialize(Archive& archive, kavri::ChannelsContainerConfig& config, unsigned /*version*/)
{
    element(archive, "filterConfig", config.filterConfig);
    element(archive, "impulseConfig", config.impulseConfig);
    element(archive, "activeGroupId", config.activeGroupId);
    element(archive, "groups", config.groups);
}

template <typename Archive>
void serialize(Archive& archive, kavri::KavriDocument::target_info_type& info, unsigned version)
{
    element(archive, "name", info.name);
    element(archive, "output", info.output);
    element(archive, "attenuation", info.attenuation);
    element(archive, "isSubwoofer", info.isSubwoofer);
    if (version >= 1)
        element(archive, "isNoEq", info.isNoEq);

    // The name is a std::string, whose bytes the archive takes as they come. The trip through
    // juce::String ensures that it holds UTF-8.
    if constexpr (kavri::archive::isReading<Archive>)
        info.name = kavri::textFromUtf8(info.name).toStdString();
}

template <typename Archive>
void serialize(Archive& archive, kavri::KavriDocument& document, unsigned version)
{
    textElement(archive, "title", document.title);
    element(archive, "srPlay", document.srPlay);
    element(archive, "srCapture", document.srCapture);
    element(archive, "channels", document.channels);
    element(archive, "recChannel", document.recChannel);
    element(archive, "customSystem", document.customSystem);
    element(archive, "filterSampleRates", document.filterSampleRates);
    textElement(archive, "record", document.record);
    textElement(archive, "playback", document.playback);
    element(archive, "miccalpoints", document.miccalpoints);
    element(archive, "miccalfile", document.miccalfile);
    element(archive, "measurements", document.measurements);
    element(archive, "chdata", document.chdata);
    element(archive, "chfilters", document.chfilters);
    element(archive, "chtargets", document.chtargets);
    element(archive, "chinfomap", document.chinfomap);
    element(archive, "roomType", document.roomType);
    element(archive, "deletedMicIds", document.deletedMicIds);

    // Writing passes version 4, so the else branch is for reading alone. There try_emplace adds
    // the legacy parameters only if the document has no entry under that key yet.
    if (version >= 1)
        element(archive, "topology", document.topology);
    else
        document.topology.try_emplace(kavri::topology_names::fiir, kavri::legacyFiirParameters());

    // The tests stand side by side because the versions add up: a version 2 file has the topology
    // and this element, but neither the creation date and time nor gainDelayInFilter.
    if (version >= 2)
        element(archive, "channelconfig", document.channelconfig);
    if (version >= 3)
    {
        textElement(archive, "filterCreationDate", document.filterCreationDate);
        textElement(archive, "filterCreationTime", document.filterCreationTime);
    }
    if (version >= 4)
        element(archive, "gainDelayInFilter", document.gainDelayInFilter);
}

} // namespace boost::serialization

namespace kavri::archive
{
namespace
{

// The reader compares tag names, so both directions must share this one.
constexpr auto rootName = "Document";

/** The pages and the data hub allocate by this count, so a damaged one must not get through. */
constexpr unsigned mostChannels = 4096;

} // namespace

void writeProject(std::streambuf& sink, const KavriDocument& document)
{
    // Boost casts the const away to call serialize(), which must therefore change nothing in the
    // document while writing.
    write(sink, rootName, document);
}

void readProject(std::streambuf& source, KavriDocument& document)
{
    read(source, rootName, document);
    // 4096 channels pass and 4097 throw. The document is already filled by then, so the caller
    // must discard it after an exception.
    if (document.channels > mostChannels)
        throw std::runtime_error("Too many channels");
}

} // namespace kavri::archive
