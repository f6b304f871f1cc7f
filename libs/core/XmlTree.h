#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/** A parsed XML document whose elements know their namespaces. Safe for documents that come from the network.

    Every view points into the tree and is valid for as long as the tree lives, also after it was moved.
*/
class XmlTree
{
public:
    static constexpr std::size_t maxDepth = 64;

    struct Attribute
    {
        std::string_view name; ///< As written; namespace declarations are attributes too.
        std::string_view value;
    };

    struct Element
    {
        std::string_view qualifiedName; ///< As written, with its prefix.
        std::string_view namespaceName; ///< From the nearest declaration of the prefix; empty when there is none.
        std::vector<Attribute> attributes;
        std::vector<Element> children;
        std::string text; ///< The characters before the first child, untrimmed.
        std::string tail; ///< The characters between this element and its next sibling.

        /** What precedes the first colon of the name; empty without a colon. */
        std::string_view prefix() const;

        /** What follows the last colon of the name; the whole name without a colon. */
        std::string_view localName() const;

        /** The first child with exactly this local name, or null. */
        const Element* findChild(std::string_view name) const;

        /** All characters inside the element in document order, those of nested elements included. */
        std::string allText() const;
    };

    /** Throws std::runtime_error with the parser's text when the document is malformed, or deeper than maxDepth. */
    explicit XmlTree(std::string_view document);

    /** The top-level elements: none for an empty document, one for a well-formed one. */
    const std::vector<Element>& roots() const { return topLevel; }

private:
    std::unique_ptr<std::string> characters;
    std::vector<Element> topLevel;
};
