#pragma once

#include "filter_sets/TextValues.h"

#include <rapidxml/rapidxml.hpp>

namespace kavri::parser::FIIR
{

using Element = rapidxml::xml_node<>;

/** Null when the attribute is absent. */
inline const char* textAttribute(const Element& element, const char* name)
{
    const auto* attribute = element.first_attribute(name);
    return attribute == nullptr ? nullptr : attribute->value();
}

inline int integerAttribute(const Element& element, const char* name, int whenAbsent = 0)
{
    const char* text = textAttribute(element, name);
    return text == nullptr ? whenAbsent : leadingInteger(text);
}

inline float floatAttribute(const Element& element, const char* name)
{
    const char* text = textAttribute(element, name);
    return text == nullptr ? 0 : static_cast<float>(leadingNumber(text));
}

inline std::string_view textOf(const Element& element)
{
    return {element.value(), element.value_size()};
}

} // namespace kavri::parser::FIIR
