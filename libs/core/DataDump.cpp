/*
 * Writes numbers as text with six significant digits, each ended by CR and LF.
 */
#include "DataDump.h"

#include "ApplicationFolders.h"
#include "Text.h"

void dumpFloatArray(const juce::String& name, std::span<const float> values)
{
    constexpr int significantDigits = 6;

    const auto file =
        getApplicationFolder(FolderType::Wav).getChildFile(toLegalFileName(name)).withFileExtension("txt");
    // JUCE's output stream appends to an existing file, so an earlier dump must go first.
    file.deleteFile();

    juce::FileOutputStream stream(file);
    if (stream.openedOk())
        for (const float value : values)
            stream << (numberToText(value, significantDigits) + "\r\n").c_str();
}
