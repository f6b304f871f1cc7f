#pragma once

#include "model/KavriDocument.h"

#include <streambuf>

/** A project as the text of an XML archive. Both functions throw a std::exception when they fail. */
namespace kavri::archive
{

/** The caller holds the document's lock. */
void writeProject(std::streambuf& sink, const KavriDocument& document);

/** Fills a new document, and brings what older versions of the program wrote up to date. */
void readProject(std::streambuf& source, KavriDocument& document);

} // namespace kavri::archive
