#pragma once

#include "model/KavriDocument.h"

/** A project file is a zlib stream of the project's archive; the bare archive is read too. The receiver may be null. */
namespace kavri
{

/** A failure leaves the document partly filled. */
juce::Result readProjectFile(const juce::File& file, KavriDocument& document, IProgressCallback* progress);

/** A failure leaves the file as it was. The caller holds the document's lock. */
juce::Result writeProjectFile(const juce::File& file, const KavriDocument& document, IProgressCallback* progress);

} // namespace kavri
