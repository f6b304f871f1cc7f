#include "DescriptionDownload.h"

#include "core/Log.h"
#include "transport/WorkerThread.h"

namespace kavriio
{
namespace
{
constexpr int connectTimeoutMs = 1000;
constexpr int downloadTimeoutMs = 4000;
constexpr int maxBodyBytes = 1024 * 1024;
constexpr int statusOk = 200;

/** Cancels a download that takes too long: the stream's own time-out lets a server drip bytes for ever. */
class Watchdog
{
public:
    explicit Watchdog(juce::WebInputStream& download) : stream(download) { thread.startThread(); }

private:
    void run()
    {
        if (!thread.wait(downloadTimeoutMs))
            stream.cancel();
    }

    juce::WebInputStream& stream;
    kavri::ipc::WorkerThread thread{"DownloadWatchdog", [this] { run(); }};
};
} // namespace

std::optional<std::string> downloadDescription(const juce::String& location)
{
    juce::WebInputStream stream(juce::URL::createWithoutParsing(location), false);
    stream.withConnectionTimeout(connectTimeoutMs);
    const Watchdog watchdog(stream);

    if (!location.startsWithIgnoreCase("http://") || !stream.connect(nullptr) || stream.getStatusCode() <= 0)
    {
        KAVRI_LOG(warning, "Failed to connect to server @" << location);
        return std::nullopt;
    }
    if (stream.getStatusCode() != statusOk)
    {
        KAVRI_LOG(warning, "Status code = " << stream.getStatusCode());
        return std::nullopt;
    }

    // A document that is cut off here does not parse.
    std::string body(maxBodyBytes, '\0');
    body.resize(static_cast<std::size_t>(std::max(stream.read(body.data(), maxBodyBytes), 0)));
    return body;
}

} // namespace kavriio
