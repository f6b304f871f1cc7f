/*
 * Maps each folder type to a path and creates the folder on request. Paths start at the
 * configuration folder, followed by the maker's and perhaps the partner's name; projects go below
 * the user's documents instead.
 */
#include "ApplicationFolders.h"

#include "Product.h"

namespace
{

juce::File locate(FolderType type)
{
    auto root = getApplicationDataLocation().getChildFile(getApplicationDataFolderName());
    const juce::String partner(product::partner);

    switch (type)
    {
    case FolderType::Root:
        return root;
    case FolderType::Filters:
        return root.getChildFile("Filters");
    case FolderType::Projects:
        return juce::File::getSpecialLocation(juce::File::userDocumentsDirectory)
            .getChildFile(partner.isEmpty() ? product::maker : partner)
            .getChildFile("Projects");
    case FolderType::Plugins:
        return root.getChildFile("Plugins");
    case FolderType::MicCalFiles:
        return root.getChildFile("MicCalFiles");
    case FolderType::Logs:
        return root.getChildFile("Logs");
    case FolderType::Wav:
        return root.getChildFile("Wav");
    case FolderType::Targets:
        return root.getChildFile("Targets");
    case FolderType::HTML:
        return root.getChildFile("HTML");
    }
    // Reached only by a value outside the enumeration. getApplicationFolder then creates nothing
    // and returns the empty file.
    return {};
}

} // namespace

juce::File getApplicationDataLocation()
{
    const auto configured = juce::SystemStats::getEnvironmentVariable("XDG_CONFIG_HOME", {});
    // An unset or relative value is passed over in favour of ~/.config.
    if (configured.startsWithChar('/'))
        return configured;
    return juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(".config");
}

juce::String getApplicationDataFolderName()
{
    const juce::String partner(product::partner);
    // With maker "A" and partner "B" this gives "A/OEM/B", and without a partner just "A".
    return product::maker + (partner.isEmpty() ? juce::String() : "/OEM/" + partner);
}

juce::File getApplicationFolder(FolderType type)
{
    auto folder = locate(type);
    if (folder != juce::File())
        folder.createDirectory();
    return folder;
}
