#include "model/files/ReplacementFile.h"

#include <csignal>
#include <filesystem>

namespace kavri
{
namespace
{

constexpr std::size_t bufferBytes = 32768;
constexpr int renameAttempts = 5;
constexpr int renamePauseMs = 100;

/** JUCE's own move falls back on deleting the target and copying, which could lose both files. */
void renameOnto(const juce::File& source, const juce::File& target)
{
    for (int attempt = 1;; ++attempt)
    {
        std::error_code error;
        std::filesystem::rename(source.getFullPathName().toStdString(), target.getFullPathName().toStdString(), error);
        if (!error)
            return;
        if (attempt == renameAttempts)
            throw std::system_error(error, "The file could not be replaced");
        juce::Thread::sleep(renamePauseMs);
    }
}

/** A stream would add to what an earlier, broken write left. */
const juce::File& emptied(const juce::File& file)
{
    if (file.existsAsFile())
        file.deleteFile();
    return file;
}

} // namespace

ReplacementFile::ReplacementFile(const juce::File& target)
    : TemporaryFile(target), FileOutputStream(TemporaryFile::getFile(), bufferBytes)
{
    // A file-size limit must fail the write, not end the program with the project unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
}

ReplacementFile::ReplacementFile(const juce::File& target, const juce::File& temporary)
    : TemporaryFile(target, emptied(temporary)), FileOutputStream(TemporaryFile::getFile(), bufferBytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
}

bool ReplacementFile::write(const void* data, std::size_t size)
{
    writeFailed = writeFailed || !FileOutputStream::write(data, size);
    return !writeFailed;
}

void ReplacementFile::commit()
{
    flush();
    if (getStatus().failed())
        throw std::runtime_error(getStatus().getErrorMessage().toStdString());

    // A write that is cut short leaves no trace in the status.
    const auto& written = TemporaryFile::getFile();
    if (writeFailed || written.getSize() != getPosition())
        throw std::runtime_error("The file could not be written completely");

    renameOnto(written, getTargetFile());
}

} // namespace kavri
