#include "LibrarySearchPath.h"

namespace
{

constexpr auto sharedLibraryPattern = "*.so";

} // namespace

juce::String findPluginLibraryFolders(const juce::File& plugins)
{
    juce::StringArray folders;
    for (const auto& entry : juce::RangedDirectoryIterator(plugins, true, sharedLibraryPattern, juce::File::findFiles))
        folders.addIfNotAlreadyThere(entry.getFile().getParentDirectory().getFullPathName());
    return folders.joinIntoString(":");
}

std::optional<juce::String> extendLibrarySearchPath(const juce::String& current, const juce::String& folders)
{
    if (folders.isEmpty() || current.contains(folders))
        return std::nullopt;
    return current.isEmpty() ? folders : current + ":" + folders;
}
