#include "Description.h"

#include "HeaderText.h"
#include "core/LogFacade.h"
#include "core/XmlTree.h"

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>

namespace upnp
{
namespace
{

using Element = XmlTree::Element;

/** Applies the test to each element, parents before their children, until it finds something. */
template <typename Test>
const Element* search(std::span<const Element> elements, const Test& test)
{
    for (const auto& element : elements)
    {
        if (const auto* found = test(element))
            return found;
        if (const auto* found = search(element.children, test))
            return found;
    }
    return nullptr;
}

/** The name may be in any case, but must have no prefix. */
const Element* findExtension(const Element& parent, std::string_view name, std::string_view namespaceName)
{
    for (const auto& child : parent.children)
        if (equalsIgnoringCase(child.qualifiedName, name) && child.namespaceName == namespaceName)
            return &child;
    return nullptr;
}

const Element* findPortElement(const XmlTree& tree, std::string_view namespaceName)
{
    return search(tree.roots(),
                  [&](const Element& element) { return findExtension(element, "x_port", namespaceName); });
}

std::string childText(const Element& parent, std::string_view name)
{
    const auto* child = parent.findChild(name);
    return child != nullptr ? child->text : std::string();
}

std::vector<IconDescription> readIconList(const Element& list)
{
    std::vector<IconDescription> icons;
    const auto first = std::ranges::find(list.children, "icon", &Element::localName);
    for (const auto& icon : std::span(first, list.children.end()))
        icons.push_back({childText(icon, "url"), std::stoi(childText(icon, "width")),
                         std::stoi(childText(icon, "height")), childText(icon, "mimetype")});
    return icons;
}

void fillMissingFields(KavriIODevice& device, const Element& element)
{
    const auto fill = [&](std::string& field, std::string_view name)
    {
        if (field.empty())
            field = childText(element, name);
    };
    fill(device.friendlyName, "friendlyName");
    fill(device.manufacturer, "manufacturer");
    fill(device.modelName, "modelName");
    fill(device.modelName, "modelNumber");

    if (const auto* list = element.findChild("iconList"); list != nullptr && device.iconDescriptions.empty())
        device.iconDescriptions = readIconList(*list);
}

/** Collects up to the features element, and returns that if there is one. */
const Element* collectFields(KavriIODevice& device, const XmlTree& tree, std::string_view featuresNamespace)
{
    const auto visit = [&](const Element& element)
    {
        fillMissingFields(device, element);
        return findExtension(element, "X_Features", featuresNamespace);
    };
    const auto* features = search(tree.roots(), visit);

    if (device.friendlyName.empty() || device.manufacturer.empty())
        throw std::runtime_error("device friendlyName, manufacturer or modelName not found");
    return features;
}

std::uint16_t readPort(const Element& element)
{
    const auto port = std::stoll(element.text);
    if (port < 1 || port > std::numeric_limits<std::uint16_t>::max())
        throw std::out_of_range("port out of range");
    return static_cast<std::uint16_t>(port);
}

std::uint16_t readFeaturesPort(std::string_view features)
{
    constexpr std::string_view tag = "KavriIO-";
    if (equalsIgnoringCase(features.substr(0, tag.size()), tag))
        if (const auto port = utility::parsePort(features.substr(tag.size())))
            return *port;
    throw std::runtime_error("X_Features value malformed");
}

} // namespace

KavriIODevice readDescription(std::string_view document, const Namespaces& namespaces, const std::string& location)
{
    const XmlTree tree(document);
    KAVRI_LOGF(trace, "Device XML parsed correctly %s", location.c_str());

    KavriIODevice device;
    if (const auto* protocolPort = findPortElement(tree, namespaces.protocol))
    {
        KAVRI_LOGF(debug, "Found kavriio @%s, KavriIO API V1.x (port)", location.c_str());
        device.friendlyName = device.manufacturer = device.modelName = "dummy";
        device.port = readPort(*protocolPort);
        device.apiVersion = 1;
    }
    else if (const auto* features = collectFields(device, tree, namespaces.features))
    {
        device.port = readFeaturesPort(features->text);
        device.apiVersion = 1;
        KAVRI_LOGF(debug, "Found kavriio @%s, KavriIO API V1.x", location.c_str());
    }
    else if (const auto* endpointPort = findPortElement(tree, namespaces.endpoint))
    {
        KAVRI_LOGF(trace, "Found kavriio @%s, KavriIO API V2.x", location.c_str());
        device.port = readPort(*endpointPort);
        device.apiVersion = 2;
    }
    else
    {
        KAVRI_LOGF(trace, "Not a kavriio device (%s)", location.c_str());
        throw std::runtime_error("not a kavriio endpoint device");
    }
    return device;
}

} // namespace upnp
