#include "ResourceManager.h"

#include "ApplicationFolders.h"
#include "AssetArchive.h"
#include "Features.h"
#include "Product.h"

#include <regex>

namespace
{

ResourceManager::NameFilter membersBelow(const juce::String& folder, const juce::String& pattern = {})
{
    return make_regex_matcher(folder + (pattern.isEmpty() ? ".*" : pattern));
}

} // namespace

ResourceManager::ResourceManager()
    : archiveBytes(getAssetArchive().data(), getAssetArchive().size(), false), archive(archiveBytes)
{
    archive.sortEntriesByFilename();
    extractAssets(archive, getApplicationFolder(FolderType::MicCalFiles),
                  membersBelow("assets/miccalfiles/", product::calibrationFilePattern));
    extractAssets(archive, getApplicationFolder(FolderType::HTML), membersBelow("assets/html/"));
    extractAssets(archive, getTargetFolder(), membersBelow("assets/targets/", product::targetFilePattern));
}

void ResourceManager::extractAssets(juce::ZipFile& zip, const juce::File& folder, const NameFilter& accepts)
{
    if (!folder.createDirectory())
        return;

    for (int index = 0; index < zip.getNumEntries(); ++index)
    {
        const auto& member = *zip.getEntry(index);
        if (member.uncompressedSize == 0 || (accepts && !accepts(member.filename)))
            continue;

        juce::FileOutputStream file(folder.getChildFile(member.filename.fromLastOccurrenceOf("/", false, false)));
        const std::unique_ptr<juce::InputStream> content(zip.createStreamForEntry(index));
        if (file.failedToOpen() || content == nullptr)
            return;

        // Cut to length afterwards, because truncating waits for the disk and this runs at every start.
        const auto oldLength = file.getPosition();
        file.setPosition(0);
        if (file.writeFromInputStream(*content, -1) < oldLength)
            file.truncate();
    }
}

std::unique_ptr<juce::InputStream> ResourceManager::createStream(const juce::String& name)
{
    if (const int index = archive.getIndexOfFileName(name); index >= 0)
        return std::unique_ptr<juce::InputStream>(archive.createStreamForEntry(index));
    return name.contains("_png") ? createStream(name.replaceFirstOccurrenceOf("_png", ".png")) : nullptr;
}

juce::Image ResourceManager::getImage(const juce::String& name)
{
    if (const auto cached = images.find(name); cached != images.end())
        return cached->second;

    const auto stream = createStream(name);
    if (stream == nullptr)
        return {};

    // Detecting the format rewinds the stream, which is costly on a compressed one.
    juce::MemoryBlock bytes;
    stream->readIntoMemoryBlock(bytes);
    return images[name] = juce::ImageFileFormat::loadFrom(bytes.getData(), bytes.getSize());
}

juce::Image ResourceManager::getImage(ImageId id)
{
    const auto files = getImageFiles();
    const auto file = std::ranges::find(files, id, &ImageFile::id);
    return file != files.end() ? getImage(juce::String("assets/img/") + file->name) : juce::Image();
}

ResourceManager::NameFilter make_regex_matcher(const juce::String& pattern)
{
    if (pattern.isEmpty())
        return {};
    return [expression = std::regex(pattern.toStdString())](const juce::String& name)
    { return std::regex_match(name.toStdString(), expression); };
}

juce::File getTargetFolder()
{
    const bool withProjects = features::targetFolder.get().equalsIgnoreCase("projects");
    return getApplicationFolder(withProjects ? FolderType::Projects : FolderType::Targets);
}

juce::Image createSoftwareImage(int width, int height)
{
    juce::Image image(juce::Image::ARGB, std::max(width, 1), std::max(height, 1), true, juce::SoftwareImageType());
    if (juce::Image::BitmapData(image, juce::Image::BitmapData::readOnly).data == nullptr)
        throw std::bad_alloc();
    return image;
}
