/*
 * Turns a step's errors by channel into one log line and at most one message. The errors are
 * regrouped by code, so channels that failed alike share a line: unnamed channels 0 and 1 with the
 * same code read "Channel #1, Channel #2: " and the reason.
 */
#include "StepFailure.h"

#include "core/Log.h"
#include "core/Prompts.h"

namespace
{

juce::String channelName(const kavri::KavriDocument& document, unsigned channel)
{
    const juce::String name(document.getChannelInfo(channel).name);
    return name.isNotEmpty() ? name : "Channel #" + juce::String(channel + 1);
}

} // namespace

void reportStepFailure(const juce::String& jobName, const PipelineStepContext& context, const JobErrors& errors)
{
    std::map<ERR_CODE, juce::StringArray> channelsByCode;
    // A failure of the whole job adds an empty name, so that a code with no other entry gets no
    // prefix.
    for (const auto& [channel, code] : errors)
        channelsByCode[code].add(channel == wholeJob ? juce::String() : channelName(*context.document, channel));

    juce::StringArray codes, reasons;
    for (const auto& [code, channels] : channelsByCode)
    {
        const auto affected = channels.joinIntoString(", ");
        codes.add(kavritoolbox::errorCodeName(code));
        if (code != ERR_CODE::ERR_OPERATION_CANCELED)
            reasons.add((affected.isEmpty() ? "" : affected + ": ") +
                        juce::translate(kavritoolbox::errorCodeName(code)));
    }

    const auto summary = jobName + " completed with errors: " + codes.joinIntoString(", ");
    KAVRI_LOG(error, summary << " " << context.failure);
    if (reasons.isEmpty())
        return;

    // Design runs leave the position at its default of -1, which selects the title.
    Prompts::get().showMessageAsync(
        Prompts::Icon::WarningIcon, context.position >= 0 ? "Measurement failed" : "Optimization failed",
        (context.failure.isNotEmpty() ? context.failure : reasons.joinIntoString("\n")) + "\n\n" + summary);
}
