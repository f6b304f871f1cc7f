#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The variable through which the dynamic loader finds shared libraries that lie beside the plug-ins. */
inline constexpr const char* librarySearchPathVariable = "LD_LIBRARY_PATH";

/** The folders below `plugins` that hold a shared library, each once and in the order found, joined by ":". */
juce::String findPluginLibraryFolders(const juce::File& plugins);

/** `current` with `folders` appended, or nothing when `folders` is empty or already part of `current`. The loader reads
    the variable only when a process starts, so a new value means a restart.
*/
std::optional<juce::String> extendLibrarySearchPath(const juce::String& current, const juce::String& folders);
