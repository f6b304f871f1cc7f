#include "DeviceDescription.h"

#include "DescriptionDownload.h"
#include "core/Log.h"
#include "core/SettingKeys.h"
#include "core/XmlTree.h"
#include "transport/EventFields.h"

#include <charconv>

namespace kavriio
{
namespace
{
using Element = XmlTree::Element;
using kavri::ipc::textFromPeer;

constexpr std::string_view extensionTagStart = "KavriIO-";

bool equalsIgnoringCase(std::string_view name, const char* expected)
{
    return textFromPeer(name).equalsIgnoreCase(expected);
}

juce::String trimmedText(const Element& element)
{
    return textFromPeer(element.allText()).trim();
}

juce::String getHost(const juce::String& location)
{
    return location.fromFirstOccurrenceOf(":", false, false)
        .trimCharactersAtStart("/")
        .initialSectionNotContaining(":/");
}

std::optional<XmlTree> parseDocument(std::string_view document)
{
    try
    {
        if (XmlTree tree(document); !tree.roots().empty())
            return tree;
    }
    catch (const std::runtime_error&)
    {
        // To the caller a malformed document is no document.
    }
    return std::nullopt;
}

/** Only the root's declarations count, and a prefix matches in either case. */
juce::String findNamespace(const Element& root, std::string_view prefix)
{
    const auto ending = ":" + textFromPeer(prefix);
    juce::String name;
    for (const auto& attribute : root.attributes)
        if (!prefix.empty() && textFromPeer(attribute.name).endsWithIgnoreCase(ending))
            name = textFromPeer(attribute.value);
    return name;
}

/** The port in a text that is `start` followed by nothing but the number. */
std::optional<int> readPortAfter(std::string_view start, const juce::String& text)
{
    if (const std::string_view bytes = text.toRawUTF8(); bytes.starts_with(start))
    {
        int port = 0;
        const auto* end = bytes.data() + bytes.size();
        if (std::from_chars(bytes.data() + start.size(), end, port).ptr == end && kavri::ipc::isValidPort(port))
            return port;
    }
    KAVRI_LOG(warning, "KavriIO extension tag malformed, '" << text << "'");
    return std::nullopt;
}

std::optional<int> readPort(const Element& root, const Element& element)
{
    const auto is = [&](const char* localName, const Setting<juce::String>& namespaceSetting)
    {
        if (!equalsIgnoringCase(element.localName(), localName))
            return false;
        const auto namespaceName = findNamespace(root, element.prefix());
        return namespaceName.isNotEmpty() && namespaceName.equalsIgnoreCase(namespaceSetting.get());
    };

    if (is("x_features", settings::featuresNamespace))
        return readPortAfter(extensionTagStart, trimmedText(element));
    if (is("x_port", settings::protocolNamespace))
        return readPortAfter("", trimmedText(element));
    return std::nullopt;
}

std::optional<DescribedDevice> readDevice(const Element& root, const Element& device, const juce::String& host)
{
    juce::String name;
    for (const auto& element : device.children)
    {
        if (equalsIgnoringCase(element.localName(), "friendlyName"))
            name = trimmedText(element);
        else if (const auto port = readPort(root, element))
            return DescribedDevice{"TCP:" + host + ":" + juce::String(*port), name};
    }
    return std::nullopt;
}
} // namespace

std::optional<DescribedDevice> fetchDeviceDescription(const juce::String& location)
{
    KAVRI_LOG(debug, "Getting device XML from " << location);
    const auto document = downloadDescription(location);
    return document ? readDeviceDescription(*document, location) : std::nullopt;
}

std::optional<DescribedDevice> readDeviceDescription(std::string_view document, const juce::String& location)
{
    const auto tree = parseDocument(document);
    if (!tree)
    {
        KAVRI_LOG(warning, "Failed getting device XML from " << location);
        return std::nullopt;
    }

    const auto& root = tree->roots().front();
    const auto element = std::ranges::find_if(root.children, [](const Element& child)
                                              { return equalsIgnoringCase(child.qualifiedName, "device"); });
    if (element == root.children.end())
    {
        KAVRI_LOG(warning, "Failed getting device element");
        return std::nullopt;
    }

    if (auto device = readDevice(root, *element, getHost(location)))
    {
        KAVRI_LOG(info, "Found KavriIO protocol handler");
        return device;
    }
    KAVRI_LOG(info, "Not a KavriIO device!");
    KAVRI_LOG(trace, "Failed to find KavriIO extension tag: XML = " << document);
    return std::nullopt;
}

} // namespace kavriio
