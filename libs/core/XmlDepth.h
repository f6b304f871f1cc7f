#pragma once

#include <string_view>

/** Measures a document's nesting. Ask before RapidXML sees it: the parser recurses once per level without a limit. */
bool isXmlDeeperThan(std::string_view document, std::size_t limit);
