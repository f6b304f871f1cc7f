/*
 * Saves the current project's filter as an enciphered file and, where the settings ask for it, as
 * plain XML copies beside it. The user's choice becomes a FilterNames, from which the name of each
 * written file is derived. The enciphered file goes first: when it fails, no copy is written and
 * the remembered settings of that name stay.
 */
#include "DesignTools.h"

#include "FilterCipher.h"
#include "SavedFiles.h"

#include "core/ApplicationFolders.h"
#include "core/Prompts.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "dsp/design/FilterSetXml.h"
#include "model/KavriFileManager.h"

namespace
{

// A view of a whole literal, so data() ends in a null and can serve as a C string.
constexpr std::string_view extension = ".filter";

/** The names that follow from the one that the user typed. */
struct FilterNames
{
    explicit FilterNames(const juce::File& chosenFile)
        : chosen(chosenFile), base(chosen.getFileName()), folder(chosen.getParentDirectory())
    {
        // "Room.filter" gives the base "Room", while "Room.v2" stays whole.
        if (base.endsWith(extension.data()))
            base = base.dropLastCharacters(extension.size());
    }

    juce::File file(const juce::String& ending) const
    {
        // Dots in the base become underscores, so that only the ending has one: "Room.v2" is saved
        // as "Room_v2.filter".
        return folder.getFullPathName() + "/" + base.replaceCharacter('.', '_') + ending;
    }

    /** The audio processor reads every ".filter" file of the folder, also one that is still being written. */
    juce::File temporary() const { return chosen.withFileExtension("filter_tmp"); }

    // Must stay declared before the other two, because their initialisers read it.
    juce::File chosen;
    juce::String base;
    juce::File folder;
};

std::optional<FilterNames> chooseNames(const juce::String& title)
{
    const auto folder = getApplicationFolder(FolderType::Filters);
    auto& prompts = Prompts::get();
    // Asks again until the file lies in the filter folder. Cancelling ends the loop, and so does
    // refusing to replace a file.
    for (;;)
    {
        const auto chosen =
            prompts.chooseFileName("Save filter as...", folder.getChildFile(toLegalFileName(title)), "*.filter");
        if (!chosen)
            return std::nullopt;

        // The question is about the derived name, since that is the file to be overwritten, and
        // not about the name as typed.
        if (const FilterNames names(*chosen); names.folder == folder)
            return prompts.mayReplace(names.file(extension.data())) ? std::optional(names) : std::nullopt;

        prompts.showMessage(Prompts::Icon::WarningIcon, "Non default folder selected",
                            "The Kavri Audio Processor needs filter to be saved in default location");
    }
}

juce::Result writeFilterFile(kavri::KavriDocument& document, const FilterNames& names)
{
    const auto filterSet = buildFilterSetXml(document, kavri::topology_names::fiir, false);
    if (filterSet == nullptr)
        return juce::Result::fail(juce::translate("EP_FiltersMissing"));

    // The text is completed in memory first, so a failed encipherment leaves an existing filter
    // file untouched.
    juce::MemoryOutputStream text;
    if (!writeEncryptedFilterFile(*filterSet, text))
        return juce::Result::fail(juce::translate("GP_EncipherFailed"));
    return replaceFile(names.file(extension.data()),
                       std::string_view(static_cast<const char*>(text.getData()), text.getDataSize()),
                       names.temporary());
}

void writePlainCopy(kavri::KavriDocument& document, const FilterNames& names, bool withModel)
{
    if (const auto filterSet = buildFilterSetXml(document, kavri::topology_names::fiir, withModel))
    {
        // For the base "Room" the copies carry the project names "Room_xml" and "Room_model".
        filterSet->getChildByName(filterSetHeaderTag)
            ->setAttribute("ProjectName", names.base + (withModel ? "_model" : "_xml"));
        const auto file = names.file(withModel ? "_model.xml" : ".xml");
        // A copy that fails is reported, but does not stop the steps after it.
        warnUnlessSaved(file, replaceFile(file, *filterSet));
    }
}

/** What the audio processor remembers of a filter of this name belongs to the old one. */
void forgetFilterSettings(const FilterNames& names)
{
    juce::PropertiesFile::Options options;
    // Zero makes the removal below write the settings file at once, not after a delay.
    options.millisecondsBeforeSaving = 0;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    juce::PropertiesFile(names.folder.getChildFile("filter.settings"), options).removeValue(names.base);
}

} // namespace

void saveFilterFile()
{
    const auto document = kavri::currentDocument();
    const auto names = chooseNames(document->title);
    if (!names)
        return;

    // Replaces the characters that are markup in XML: "A<B&C" becomes "A_B_C". This comes before
    // the filter is built, and the new title stays even when saving fails.
    document->set(document->title, names->base.replaceCharacters("<>&", "___"));
    const auto file = names->file(extension.data());
    if (!warnUnlessSaved(file, writeFilterFile(*document, *names)))
        return;

    if (settings::filterPlainCopy.get())
    {
        writePlainCopy(*document, *names, false);
        if (settings::filterModelCopy.get())
            writePlainCopy(*document, *names, true);
    }
    forgetFilterSettings(*names);
}
