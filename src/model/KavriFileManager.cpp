#include "model/KavriFileManager.h"

namespace kavri
{

KavriDocument::Ptr KavriFileManager::getDocument()
{
    const juce::ScopedLock guard(lock);
    if (document == nullptr)
        document = new KavriDocument;
    return document;
}

void KavriFileManager::setDocument(KavriDocument::Ptr newDocument)
{
    // Swapped, so that the old project is destroyed outside the lock.
    const juce::ScopedLock guard(lock);
    std::swap(document, newDocument);
}

KavriDocument::Ptr currentDocument()
{
    return KavriFileManager::getInstance()->getDocument();
}

} // namespace kavri
