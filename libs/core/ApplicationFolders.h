#pragma once

#include <juce_core/juce_core.h>

enum class FolderType
{
    Root,
    Filters,
    Projects, ///< below the user's documents; all others lie below Root
    Plugins,
    MicCalFiles,
    Logs,
    Wav,
    Targets,
    HTML
};

/** The user's configuration folder: $XDG_CONFIG_HOME, by default ~/.config. */
juce::File getApplicationDataLocation();

/** The data root's path below the configuration folder. */
juce::String getApplicationDataFolderName();

/** The folder, created when it is missing. A failure to create it shows when the folder is used. */
juce::File getApplicationFolder(FolderType type);
