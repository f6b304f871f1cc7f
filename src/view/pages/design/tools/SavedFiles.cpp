/*
 * Writes bytes through a kavri::ReplacementFile, and turns a failed opening and a
 * std::runtime_error alike into a juce::Result. The XML overload only makes text of its document
 * and takes the same path. warnUnlessSaved shows a failure and returns the outcome, so a caller
 * can wrap it around the save and stop on false.
 */
#include "SavedFiles.h"

#include "core/Prompts.h"
#include "core/Text.h"
#include "model/files/ReplacementFile.h"

juce::Result replaceFile(const juce::File& file, std::string_view bytes, const juce::File& temporary)
try
{
    // Optional so that one of two constructors can be picked at run time and the object still
    // outlives the branch.
    std::optional<kavri::ReplacementFile> replacement;
    if (temporary == juce::File())
        replacement.emplace(file);
    else
        replacement.emplace(file, temporary);
    if (replacement->failedToOpen())
        return replacement->getStatus();

    replacement->write(bytes.data(), bytes.size());
    replacement->commit();
    return juce::Result::ok();
}
catch (const std::runtime_error& failure)
{
    return juce::Result::fail(failure.what());
}

juce::Result replaceFile(const juce::File& file, const juce::XmlElement& document)
{
    return replaceFile(file, document.toString().toStdString());
}

bool warnUnlessSaved(const juce::File& file, const juce::Result& result)
{
    if (result.failed())
        Prompts::get().showMessage(Prompts::Icon::WarningIcon, juce::translate("GP_SaveFailedTitle"),
                                   StringFormatter(juce::translate("GP_SaveFailedMessage"))
                                       .arg(file.getFullPathName())
                                       .arg(result.getErrorMessage()));
    return result.wasOk();
}
