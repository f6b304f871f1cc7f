#pragma once

#include "ImageId.h"
#include "Singleton.h"

#include <juce_graphics/juce_graphics.h>

/** Serves the embedded assets. Message thread only.

    Creating it writes the calibration files, the help pages and the target curves into their folders, over whatever
    is there, so that file dialogs and the web view find them as ordinary files.
*/
class ResourceManager final : public Kavri::Singleton<ResourceManager>
{
public:
    using NameFilter = std::function<bool(const juce::String&)>;

    /** The member with exactly this name ("assets/img/back.png", or "assets/img/back_png"), or null. */
    std::unique_ptr<juce::InputStream> createStream(const juce::String& name);

    /** Decoded once and then shared; invalid when there is no such image. */
    juce::Image getImage(const juce::String& name);
    juce::Image getImage(ImageId id);
    juce::Image getImage(int index) { return getImage(static_cast<ImageId>(index)); }

    /** Copies the accepted members into the folder, without their sub-folders. An empty filter accepts all. */
    static void extractAssets(juce::ZipFile& zip, const juce::File& folder, const NameFilter& accepts);

private:
    friend class Kavri::Singleton<ResourceManager>;
    ResourceManager();

    juce::MemoryInputStream archiveBytes;
    juce::ZipFile archive;
    std::map<juce::String, juce::Image> images;
};

/** Accepts the names that match the ECMAScript pattern as a whole. Empty for an empty pattern. */
ResourceManager::NameFilter make_regex_matcher(const juce::String& pattern);

/** Where this edition keeps target curves. */
juce::File getTargetFolder();

inline juce::Image getImage(ImageId id)
{
    return ResourceManager::getInstance()->getImage(id);
}

/** A transparent ARGB image in main memory, whose pixels can be written directly. Throws std::bad_alloc. */
juce::Image createSoftwareImage(int width, int height);
