/*
 * Embeds the archive's bytes at build time; the returned span views them between two labels,
 * without copying or reading a file.
 */
#include "AssetArchive.h"

asm(".pushsection .rodata\n"
    "assetArchiveBegin:\n"
    ".incbin \"" TONVALE_ASSET_ARCHIVE "\"\n"
    "assetArchiveEnd:\n"
    ".popsection\n");

extern "C" [[gnu::visibility("hidden")]] const char assetArchiveBegin[];
extern "C" [[gnu::visibility("hidden")]] const char assetArchiveEnd[];

std::span<const char> getAssetArchive()
{
    return {assetArchiveBegin, assetArchiveEnd};
}
