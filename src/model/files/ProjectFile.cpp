/*
 * Loads and saves a project by running its archive through a stream buffer that reports progress
 * and can be cancelled. Reading inflates the file unless it begins as plain XML; writing deflates
 * into a replacement file that takes the target's place only on commit. The two public functions
 * turn cancellation and standard exceptions into a failed result.
 */
#include "model/files/ProjectFile.h"

#include "core/StreamBuffers.h"
#include "core/Task.h"
#include "core/Text.h"
#include "model/archive/ProjectArchive.h"
#include "model/files/PlainText.h"
#include "model/files/ReplacementFile.h"

namespace kavri
{
namespace
{

constexpr int compressionLevel = 9;

juce::Result fileNotFound(const juce::File& file)
{
    return juce::Result::fail(StringFormatter("File not found : '{1}'").arg(file.getFullPathName()));
}

bool isBareArchive(juce::InputStream& file)
{
    constexpr std::string_view declaration = "<?xml";

    std::string start(declaration.size(), '\0');
    file.read(start.data(), static_cast<int>(start.size()));
    // Whoever reads next must start at the first byte again. A file shorter than the declaration
    // leaves zeros in `start` and so does not match.
    file.setPosition(0);
    return start == declaration;
}

void read(juce::InputStream& file, KavriDocument& document, IProgressCallback* progress)
{
    std::optional<juce::GZIPDecompressorInputStream> inflated;
    auto& source = isBareArchive(file) ? file : inflated.emplace(file);

    InputStreamBufferWithCallback<char> buffer(source, source.getTotalLength(), file.getTotalLength(), progress, file);
    try
    {
        archive::readProject(buffer, document);
    }
    catch (...)
    {
        // To the archive, a cancellation looks like the end of the file.
        buffer.rethrowIfInterrupted();
        throw;
    }
}

std::uint64_t measure(const KavriDocument& document)
{
    std::uint64_t bytes = 0;
    SizeofOutputStreamBuffer<char> counter(bytes);
    archive::writeProject(counter, document);
    counter.pubsync();
    return bytes;
}

void write(juce::OutputStream& file, const KavriDocument& document, IProgressCallback* progress)
{
    juce::GZIPCompressorOutputStream deflated(file, compressionLevel);
    // The total serves only the progress report, so the extra pass of measure(), which serialises
    // the whole document into a counter, is skipped without a receiver.
    OutputStreamBufferWithCallback<char> buffer(deflated, progress, progress != nullptr ? measure(document) : 0);
    archive::writeProject(buffer, document);
    // The check comes after the flush, so that an interruption during the last bytes is not
    // missed.
    buffer.pubsync();
    buffer.rethrowIfInterrupted();
}

} // namespace

juce::Result readProjectFile(const juce::File& file, KavriDocument& document, IProgressCallback* progress)
try
{
    juce::FileInputStream stream(file);
    if (stream.failedToOpen())
        return fileNotFound(file);

    read(stream, document, progress);
    return juce::Result::ok();
}
catch (const TaskCancelledException&)
{
    return juce::Result::fail("Load error : Loading was cancelled");
}
catch (const std::exception& exception)
{
    return juce::Result::fail("Load error : " + textFromUtf8(exception.what()));
}

juce::Result writeProjectFile(const juce::File& file, const KavriDocument& document, IProgressCallback* progress)
try
{
    ReplacementFile replacement(file);
    if (replacement.failedToOpen())
        return fileNotFound(file);

    // The compressor inside write() is destroyed on return and thereby writes the end of its
    // stream, which must be there before commit() compares sizes.
    write(replacement, document, progress);
    replacement.commit();
    return juce::Result::ok();
}
catch (const TaskCancelledException&)
{
    return juce::Result::fail("Save error : Saving was cancelled");
}
catch (const std::exception& exception)
{
    return juce::Result::fail(StringFormatter("Save error : {1}").arg(textFromUtf8(exception.what())));
}

} // namespace kavri
