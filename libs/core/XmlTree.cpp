/*
 * Builds a tree of elements with resolved namespaces. The constructor copies the characters,
 * checks the depth, lets RapidXML parse the copy in place and then walks its nodes. On that walk
 * readContent and readElement call each other and share one table of the declarations in force.
 * Names and attribute values remain views into the copy, so the parser's nodes can go when the
 * constructor ends.
 */
#include "XmlTree.h"

#include "XmlDepth.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace
{

using Node = rapidxml::xml_node<>;

/** For each prefix, its declarations from the outermost to the innermost. The default namespace has no prefix. */
using Scopes = std::map<std::string_view, std::vector<std::string_view>>;

std::optional<std::string_view> declaredPrefix(const XmlTree::Attribute& attribute)
{
    constexpr std::string_view declaration = "xmlns:";
    if (attribute.name == "xmlns")
        return "";
    if (attribute.name.starts_with(declaration))
        return attribute.name.substr(declaration.size());
    return std::nullopt;
}

void readContent(const Node& node, XmlTree::Element& element, Scopes& scopes);

XmlTree::Element readElement(const Node& node, Scopes& scopes)
{
    XmlTree::Element element;
    element.qualifiedName = {node.name(), node.name_size()};
    for (auto* attribute = node.first_attribute(); attribute != nullptr; attribute = attribute->next_attribute())
        element.attributes.push_back(
            {{attribute->name(), attribute->name_size()}, {attribute->value(), attribute->value_size()}});

    // All declarations are entered before the element's own prefix is looked up, because an
    // element may use a prefix that it declares itself.
    for (const auto& attribute : element.attributes)
        if (const auto prefix = declaredPrefix(attribute))
            scopes[*prefix].push_back(attribute.value);

    if (const auto& declarations = scopes[element.prefix()]; !declarations.empty())
        element.namespaceName = declarations.back();
    readContent(node, element, scopes);

    // Undoes exactly the pushes above, so that the next sibling finds the outer declarations
    // again.
    for (const auto& attribute : element.attributes)
        if (const auto prefix = declaredPrefix(attribute))
            scopes[*prefix].pop_back();
    return element;
}

void readContent(const Node& node, XmlTree::Element& element, Scopes& scopes)
{
    for (auto* child = node.first_node(); child != nullptr; child = child->next_sibling())
    {
        // For x, a child b and then y inside a, x becomes the text of a and y the tail of b.
        if (child->type() == rapidxml::node_element)
            element.children.push_back(readElement(*child, scopes));
        else
            (element.children.empty() ? element.text : element.children.back().tail)
                .append(child->value(), child->value_size());
    }
}

} // namespace

// On the heap, so that moving the tree leaves the characters in place. A short std::string held
// directly would take them along and leave the views dangling.
XmlTree::XmlTree(std::string_view document) : characters(std::make_unique<std::string>(document))
{
    if (isXmlDeeperThan(document, maxDepth))
        throw std::runtime_error("elements nested too deeply");

    // The document object contains the first block of its memory pool, which is large for a stack.
    const auto parser = std::make_unique<rapidxml::xml_document<>>();
    try
    {
        // Entities are expanded inside the buffer, hence the copy. Names and values get no
        // terminator, so the readers must use their sizes.
        parser->parse<rapidxml::parse_no_string_terminators>(characters->data());
    }
    catch (const rapidxml::parse_error& error)
    {
        throw std::runtime_error(error.what());
    }

    Element whole;
    Scopes scopes;
    readContent(*parser, whole, scopes);
    topLevel = std::move(whole.children);
}

std::string_view XmlTree::Element::prefix() const
{
    const auto colon = qualifiedName.find(':');
    return qualifiedName.substr(0, colon == std::string_view::npos ? 0 : colon);
}

std::string_view XmlTree::Element::localName() const
{
    // For "a:b:c" this gives "c", while prefix gives "a".
    const auto colon = qualifiedName.rfind(':');
    return qualifiedName.substr(colon == std::string_view::npos ? 0 : colon + 1);
}

const XmlTree::Element* XmlTree::Element::findChild(std::string_view name) const
{
    const auto found = std::ranges::find(children, name, &Element::localName);
    return found == children.end() ? nullptr : &*found;
}

std::string XmlTree::Element::allText() const
{
    auto all = text;
    for (const auto& child : children)
        all += child.allText() + child.tail;
    return all;
}
