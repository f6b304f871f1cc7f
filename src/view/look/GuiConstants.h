#pragma once

inline constexpr const char* defaultTypefaceName = "Arial";

/** Stands where a file's name would when none is chosen. */
inline constexpr const char* noFileText = "  -  ";

/** Left out of microphone names when they are compared. */
inline constexpr const char* nameStripCharacters = "+-_:;.,";

/** What a device list shows when no device is chosen. */
inline constexpr const char* noneSelectedText = "<None selected>";
