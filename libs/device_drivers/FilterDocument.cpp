/*
 * Reads a filter document into a set and, if a dump folder is configured, can leave a copy of the
 * document there.
 */
#include "FilterDocument.h"

#include "DeviceSettings.h"

#include "filter_sets/TextValues.h"
#include "filter_sets/reader/Parser.h"
#include "filter_sets/topology/DumpFiles.h"

namespace kavri::drivers
{

std::shared_ptr<FilterSetsImpl> readFilterDocument(const char* document, bool minimumPhase,
                                                   const juce::PropertySet& settings)
{
    auto set = std::make_shared<FilterSetsImpl>(minimumPhase, "", "", &settings);
    // The parser fills the set as it reads, so after a failure the set is dropped rather than
    // handed out half filled.
    if (document == nullptr ||
        parser::FIIR::parse(document, set.get(), parser::FIIR::deviceRootName) != parser::FIIR::ok)
        return nullptr;
    return set;
}

std::optional<juce::File> openDumpFolder(const juce::PropertySet& settings)
{
    const auto path = device_settings::dumpPath.get(settings);
    if (path.isEmpty())
        return std::nullopt;

    const auto folder = topology::resolveFolder(path);
    // An existing folder counts as success too.
    return folder.createDirectory().wasOk() ? std::optional(folder) : std::nullopt;
}

void dumpFilterDocument(const char* document, const juce::PropertySet& settings)
{
    // The two false arguments choose UTF-8 instead of UTF-16, without a byte order mark.
    if (const auto folder = openDumpFolder(settings))
        folder->getChildFile("filter.xml").replaceWithText(decodeText(document), false, false, "\r\n");
}

} // namespace kavri::drivers
