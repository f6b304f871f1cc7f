/*
 * Guards the language table and the help pages against gaps by comparing them with the program.
 * The keys are not listed by hand: the sources are searched for calls of the translating
 * functions, and each literal found must be in the table. Help documents are checked for each
 * standard page in the same spirit.
 */
#include "core/ApplicationFolders.h"
#include "support/WorkflowWindow.h"
#include "view/pages/StandardPages.h"

#include <gmock/gmock.h>

#include <regex>

namespace
{
/** The texts in the argument of each call of a function, so both of `f(first ? "a" : "b")`. */
std::vector<std::string> literalsPassedTo(const std::string& function, const std::string& source)
{
    // Matches from the opening bracket. An optional condition may come first, if it has no
    // brackets or quotes, then one literal or two with a colon between. A comma or closing bracket
    // must follow, so a literal that is joined to something else is skipped, as is a variable.
    static const std::regex call(R"re(^\((?:[^()"]*\?)?\s*"([^"]+)"(?:\s*:\s*"([^"]+)")?\s*[,)])re");
    std::vector<std::string> literals;
    for (auto at = source.find(function + "("); at != std::string::npos; at = source.find(function + "(", at + 1))
    {
        // Starts at the bracket. 300 characters bound the search, and a literal beyond them is not
        // found.
        const auto arguments = source.substr(at + function.size(), 300);
        // The first entry of the match is the whole text and is left out. The second group is
        // unmatched for a call with a single literal.
        if (std::smatch match; std::regex_search(arguments, match, call))
            std::copy_if(match.begin() + 1, match.end(), std::back_inserter(literals),
                         [](const auto& group) { return group.matched; });
    }
    return literals;
}

std::set<std::string> keysUsedByTheCode()
{
    std::set<std::string> keys;
    for (const auto* folder : {TONVALE_SOURCE_DIR "/libs", TONVALE_SOURCE_DIR "/src"})
        for (const auto& entry : juce::RangedDirectoryIterator(juce::File(folder), true, "*.cpp;*.h"))
        {
            const auto source = entry.getFile().loadFileAsString().toStdString();
            for (const auto& key : literalsPassedTo("translate", source))
                keys.insert(key);
            // The info box takes a stem and looks up two keys, so a stem "X" requires both
            // "XTitle" and "XMessage".
            for (const auto& stem : literalsPassedTo("showTranslatedInfoBox", source))
                keys.insert({stem + "Title", stem + "Message"});
        }
    return keys;
}
} // namespace

TEST(LanguageTable, HasEveryKeyThatTheCodeLooksUp)
{
    installLanguageTable();
    const auto keys = keysUsedByTheCode();
    // If the search found nothing, the loop below would pass without checking a single key.
    ASSERT_THAT(keys, testing::IsSupersetOf({"Load messages", "SC_RescanDevices"})) << "the search itself is broken";

    for (const auto& key : keys)
        EXPECT_TRUE(juce::LocalisedStrings::getCurrentMappings()->getMappings().containsKey(key)) << key;
}

TEST(LanguageTable, GivesEveryStepAHelpPage)
{
    const test::ScopedLook look;
    for (const auto& createPage : standardPages())
    {
        const auto name = WorkflowManager::helpDocumentName(*createPage());
        EXPECT_TRUE(getApplicationFolder(FolderType::HTML).getChildFile(name).existsAsFile()) << name;
    }
}
