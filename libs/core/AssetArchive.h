#pragma once

#include <span>

/** The zip archive that the build makes of assets/ and places in the executable's constant data. */
std::span<const char> getAssetArchive();
