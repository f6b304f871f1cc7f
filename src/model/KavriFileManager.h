#pragma once

#include "core/Singleton.h"
#include "model/KavriDocument.h"

namespace kavri
{

/** Holds the current project. Safe on any thread. */
class KavriFileManager : public Kavri::Singleton<KavriFileManager>
{
public:
    /** Never null: an empty project is made when there is none. */
    KavriDocument::Ptr getDocument();

    /** The old project lives on until its last holder lets go. */
    void setDocument(KavriDocument::Ptr newDocument);

private:
    friend Singleton;
    KavriFileManager() = default;

    juce::CriticalSection lock;
    KavriDocument::Ptr document;
};

/** Short for KavriFileManager::getInstance()->getDocument(). */
KavriDocument::Ptr currentDocument();

} // namespace kavri
