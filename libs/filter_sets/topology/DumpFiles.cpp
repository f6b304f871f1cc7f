#include "filter_sets/topology/DumpFiles.h"

#include "core/Text.h"

namespace kavri::topology
{

juce::File resolveFolder(const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}

juce::File makeDumpFile(const juce::String& prefix, const DumpTarget& target)
{
    const auto name = prefix + "_" + juce::String(target.sampleRate) + "_" + target.name + ".txt";
    return target.folder.getChildFile(toLegalFileName(name));
}

void writeDump(std::string_view bytes, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    juce::FileOutputStream stream(file);
    if (stream.openedOk() && stream.setPosition(0) && stream.truncate().wasOk())
        stream.write(bytes.data(), bytes.size());
}

void writeVectorText(std::span<const float> values, const juce::File& file)
{
    constexpr int significantDigits = 6;
    std::string text;
    for (const float value : values)
        text.append(numberToText(value, significantDigits)).append(",\n");
    writeDump(text, file);
}

} // namespace kavri::topology
