/*
 * Brings in a target from a file or from an automatic proposal, and saves the one that stands for
 * a group. Loading and proposing return the target to the caller, while saving reads it through
 * storedTarget. An incomplete file is filled up from the group's present target before it is
 * returned.
 */
#include "DesignTools.h"

#include "SavedFiles.h"

#include "core/Prompts.h"
#include "core/ResourceManager.h"
#include "core/SettingKeys.h"
#include "dsp/jobs/AutoTargetJob.h"
#include "model/Targets.h"
#include "model/files/TargetFile.h"

using kavritoolbox::targetParamS;

namespace
{

std::optional<targetParamS> storedTarget(std::span<const unsigned> group)
{
    const auto document = kavri::currentDocument();
    const juce::ScopedLock locked(document->lock);
    // The empty test comes first, because front() of an empty span is undefined.
    if (group.empty() || !document->chtargets.contains(group.front()))
        return std::nullopt;
    // The copy is made while the lock is held, so the caller can use it without one.
    return document->chtargets.at(group.front());
}

/** A file of little more than breakpoints gets limits half-way to the chart's edges, and no roll-offs. */
void complete(targetParamS& target, const targetParamS& reference)
{
    kavri::copyCrossover(reference, target);
    // Follows the crossover copy, so the roll-offs are off whatever that brought along.
    target.HPSlopeOn = target.LPSlopeOn = false;
    // Without breakpoints the limits stay as the caller passed them.
    if (target.tgtBreakPoints.empty())
        return;

    // With a chart from 10 Hz and a first breakpoint at 30 Hz the lower limit is 20 Hz. The
    // breakpoints must be in order of rising frequency, because front and back are taken as the
    // lowest and the highest.
    target.lowLimitHz = (static_cast<float>(settings::spectrumMinHz.get()) + target.tgtBreakPoints.front().freq) / 2;
    target.highLimitHz = (static_cast<float>(settings::spectrumMaxHz.get()) + target.tgtBreakPoints.back().freq) / 2;
}

} // namespace

std::optional<targetParamS> loadTarget(std::span<const unsigned> group)
{
    const auto file = Prompts::get().chooseFileToOpen("Load Target File...", getTargetFolder(), {});
    if (!file || !file->existsAsFile())
        return std::nullopt;

    juce::FileInputStream stream(*file);
    if (stream.failedToOpen())
    {
        Prompts::get().showMessage(Prompts::Icon::WarningIcon, "Read error",
                                   "Could not open file " + file->getFileName());
        return std::nullopt;
    }

    auto target = kavri::emptyTarget();
    bool isComplete = false;
    // This function shows no message of its own when the text cannot be parsed.
    if (!parseTargetFile(stream, target, isComplete))
        return std::nullopt;

    // A group without a stored target takes its crossover from the empty target.
    if (!isComplete)
        complete(target, storedTarget(group).value_or(kavri::emptyTarget()));
    return target;
}

void saveTargets(std::span<const unsigned> group)
{
    const auto target = storedTarget(group);
    if (!target)
        return;

    if (const auto file = Prompts::get().chooseFileToSave("Save targets as...", getTargetFolder(), "txt"))
    {
        // The folder may not exist yet when the first target is saved.
        file->getParentDirectory().createDirectory();
        warnUnlessSaved(*file, writeTargetFile(*file, *target));
    }
}

std::optional<targetParamS> automaticTarget(std::span<const unsigned> group)
{
    if (!Prompts::get().ask(Prompts::Icon::WarningIcon, "Auto Target",
                            "Loading auto target, this will reset the current target."))
        return std::nullopt;

    std::map<unsigned, targetParamS> targets;
    // An error does not return here: a target that is in the map in spite of it is still used
    // below.
    if (const auto result = proposeTargets(*kavri::currentDocument(), group, targets); result != ERR_CODE::OK)
        Prompts::get().showMessage(Prompts::Icon::WarningIcon, "Auto Target",
                                   juce::translate(kavritoolbox::errorCodeName(result)));

    // The group's order decides: the first channel that got a proposal supplies the target for
    // all.
    for (const unsigned channel : group)
        if (targets.contains(channel))
            return targets.at(channel);
    return std::nullopt;
}
