/*
 * Interprets the text that a device gives for an output and repairs the resulting numbering.
 * Parsing starts from defaults based on the output's position, which a JSON record or name tags
 * then override. Indices are mended in a separate pass over the complete list, because range and
 * repetition can only be judged there.
 */
#include "OutputChannelInfo.h"

#include <set>

namespace
{

constexpr unsigned standardSubwooferPosition = 3;

void readRecord(const juce::var& record, OutputChannelInfo& info)
{
    info.name = record["name"].toString();
    // A missing property keeps the default, so a named output in the standard position remains a
    // subwoofer here, unlike with tags.
    info.isSubwoofer = record.getProperty("subwoofer", info.isSubwoofer);
    info.isNoEq = record["no_dsp"];
    info.groupId = record.getProperty("group_id", info.groupId);
    info.index = record.getProperty("index", info.index);
}

void readTags(const juce::String& text, OutputChannelInfo& info)
{
    // Only these end the name, which may hold a "#" of its own.
    info.name = text;
    for (const auto* tag : {"#SUB", "#IDX", "#NOEQ"})
        info.name = info.name.upToFirstOccurrenceOf(tag, false, false);

    // The positional default survives only without a name: at position 3 of 6, "" is a subwoofer
    // and "Center" is not.
    info.isSubwoofer = text.contains("#SUB") || (info.isSubwoofer && info.name.isEmpty());
    info.isNoEq = text.contains("#NOEQ");
    // Two hexadecimal digits: "#IDX0A" means 10 and "#IDX10" means 16.
    if (text.contains("#IDX"))
        info.index = text.fromFirstOccurrenceOf("#IDX", false, false).substring(0, 2).getHexValue32();
}

} // namespace

OutputChannelInfo parseOutputChannelName(const juce::String& text, bool customSystem, unsigned position,
                                         unsigned channelCount)
{
    OutputChannelInfo info;
    info.index = static_cast<int>(position);
    info.isSubwoofer =
        !customSystem && (channelCount == 6 || channelCount == 8) && position == standardSubwooferPosition;

    if (const auto record = juce::JSON::parse(text); record.getDynamicObject() != nullptr)
        readRecord(record, info);
    else
        readTags(text, info);

    // Must be noted before the substitute name is filled in.
    info.namedByDevice = info.name.isNotEmpty();
    if (!info.namedByDevice)
        info.name = "Channel #" + juce::String(position + 1);
    return info;
}

void mendOutputIndices(std::vector<OutputChannelInfo>& outputs)
{
    std::set<int> distinct;
    for (int position = 0; auto& output : outputs)
    {
        if (!juce::isPositiveAndBelow(output.index, outputs.size()))
            output.index = position;
        distinct.insert(output.index);
        ++position;
    }

    // Replacing a bad index can itself cause a repeat: 0, 9, 1 becomes 0, 1, 1 and is then
    // renumbered 0, 1, 2. A distinct order such as 2, 1, 0 is kept.
    if (distinct.size() < outputs.size())
        for (int position = 0; auto& output : outputs)
            output.index = position++;
}
