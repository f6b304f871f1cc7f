/*
 * Recognises a microphone by how closely its name resembles those in the headers of calibration
 * files. The constructor reads the folder's text files once and maps normalised names to files.
 * find() normalises the device's name in the same way and returns the closest file if the
 * similarity reaches 0.9.
 */
#include "KnownMicrophones.h"

#include "audio/DeviceEntry.h"
#include "view/look/GuiConstants.h"

#include <fstream>

namespace
{

constexpr double sameMicrophone = 0.9;

// The views point into the given name, so its characters must outlive the set. Repeated pairs are
// kept once.
std::set<std::string_view> bytePairsOf(std::string_view name)
{
    std::set<std::string_view> pairs;
    for (std::size_t start = 0; start + 1 < name.size(); ++start)
        pairs.insert(name.substr(start, 2));
    return pairs;
}

} // namespace

std::string normaliseMicName(const juce::String& name)
{
    return name.trim().toLowerCase().removeCharacters(nameStripCharacters).toStdString();
}

double nameSimilarity(std::string_view a, std::string_view b)
{
    // Equal names are settled first because repeated pairs count once: "aaaa" against itself would
    // score only 2 / 6.
    if (a == b)
        return a.empty() ? 0 : 1;
    // A single character has no pairs, and two such names would make the divisor zero.
    if (a.size() < 2 || b.size() < 2)
        return 0;

    const auto common = std::ranges::count_if(bytePairsOf(a), [&](auto pair) { return b.find(pair) != b.npos; });
    // For "abcd" and "abce", the pairs ab and bc are shared, which gives 2 * 2 / (4 + 4 - 2),
    // about 0.67.
    return 2.0 * static_cast<double>(common) / static_cast<double>(a.size() + b.size() - 2);
}

KnownMicrophones::KnownMicrophones(const juce::File& folder)
{
    for (const auto& file : folder.findChildFiles(juce::File::findFiles, false, "*.txt"))
        readHeader(file);
}

// Reads only the leading lines that start with '#'. The first one names the file, and a later "#!"
// line adds a second name and ends the search. A name that is already known passes to the file
// read last.
void KnownMicrophones::readHeader(const juce::File& file)
{
    std::ifstream stream(file.getFullPathName().toStdString());
    bool named = false;
    for (std::string bytes; std::getline(stream, bytes);)
    {
        const auto line = deviceText(bytes.c_str()).trim();
        if (!line.startsWithChar('#'))
            return;

        if (line.startsWith("#!"))
        {
            files[normaliseMicName(line.substring(2))] = file;
            return;
        }
        if (!std::exchange(named, true))
            files[normaliseMicName(line.substring(1))] = file;
    }
}

std::optional<KnownMicrophones::Match> KnownMicrophones::find(const juce::String& deviceName) const
{
    const auto wanted = normaliseMicName(deviceName);
    Match best;
    for (const auto& [name, file] : files)
        if (const double similarity = nameSimilarity(name, wanted); similarity > best.similarity)
            best = {file, similarity};
    return best.similarity >= sameMicrophone ? std::optional(best) : std::nullopt;
}
