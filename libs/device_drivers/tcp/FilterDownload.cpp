#include "FilterDownload.h"

#include "core/Log.h"
#include "device_drivers/DeviceSettings.h"

namespace kavriio
{
namespace
{

constexpr std::chrono::milliseconds announcementBound{5000};
constexpr std::chrono::milliseconds channelBound{1000};
constexpr std::chrono::milliseconds cancellationBound{3000};
constexpr std::chrono::milliseconds retryPause{500};

constexpr std::size_t wordBytes = 4;
constexpr std::size_t longestChunkBytes = 1024;
constexpr std::size_t fewestProgressReports = 20;

void throwUnlessAcknowledged(const Outcome& outcome)
{
    if (!outcome.isAcknowledged())
        throw std::runtime_error(outcome.describeFailure());
}

void logFailedChunk(const Outcome& outcome, std::size_t offset, std::size_t size)
{
    const auto place = "offset " + std::to_string(offset) + " bytes, size " + std::to_string(size) + " bytes";
    if (outcome.state == Outcome::unanswered)
        KAVRI_LOG(warning, "Timeout sending FilterDataChunk error = 3, " << place);
    if (outcome.state == Outcome::refused)
        KAVRI_LOG(error, "Error sending FilterDataChunk error = 0, " << place);
    if (!outcome.errorMessage.empty())
        KAVRI_LOG(error, "Error message '" << outcome.errorMessage << "'");
}

[[noreturn]] void giveUpOnChunk(const std::string& reason)
{
    const auto text = reason.empty() ? "Filter data send failed, timeout" : reason;
    KAVRI_LOG(fatal, "Fatal error sending FilterDataChunk message '" << text << "'");
    throw std::runtime_error(text);
}

} // namespace

void FilterDownload::send(const FilterLoad& load)
{
    KAVRI_LOG(trace, "Starting download to endpoint device");
    totalBytes = load.filter.totalnoofbytes();
    chunkBytes = std::clamp(totalBytes / fewestProgressReports, wordBytes, longestChunkBytes);

    sendLoadFilter(load.filter);
    for (const auto& channel : load.channels)
        sendFilterChannel(channel);

    for (const auto& rate : load.rates)
    {
        sendRate(rate);
        if (cancelled)
        {
            requester.awaitAcknowledge(forSlot<DownloadCancelled>(), cancellationBound);
            throw std::runtime_error("interrupted");
        }
    }
}

void FilterDownload::sendLoadFilter(const Filter& filter)
{
    auto message = forSlot<LoadFilter>();
    *message.mutable_filter() = filter;

    const auto outcome = requester.awaitAcknowledge(message, announcementBound);
    if (outcome.state == Outcome::unanswered)
    {
        KAVRI_LOG(error, "Timeout sending LoadFilter to endpoint device");
        throw std::runtime_error("Timeout sending LoadFilter");
    }
    if (outcome.state == Outcome::refused)
        KAVRI_LOG(error, "Error sending LoadFilter to endpoint device. " << outcome.errorMessage);
    throwUnlessAcknowledged(outcome);
}

void FilterDownload::sendFilterChannel(const FilterLoad::Channel& channel)
{
    const auto& message = channel.message;
    KAVRI_LOG(info, "Sending FilterChannel idx "
                        << message.channelindex() << ", name '" << message.name() << "', gain " << message.gain_db()
                        << " dB (orig. " << channel.originalGainDb << " dB), max " << message.maxgain_db()
                        << " dB, delay " << message.delay_ms() << " ms, latency " << message.latency_ms() << " ms, EQ "
                        << (message.noeq() ? "NO" : "YES"));
    throwUnlessAcknowledged(requester.awaitAcknowledge(message, channelBound));
}

void FilterDownload::sendRate(const FilterLoad::Rate& rate)
{
    const std::string_view data(rate.data.begin(), rate.data.getSize());
    KAVRI_LOG(trace, "Sending FilterData samplerate " << rate.sampleRate << " Hz, size " << data.size() << " bytes");

    auto message = forSlot<FilterData>();
    message.set_samplerate(rate.sampleRate);
    message.mutable_channelindices()->Add(rate.channels.begin(), rate.channels.end());
    message.set_sizebytes(static_cast<unsigned>(data.size()));
    throwUnlessAcknowledged(requester.awaitAcknowledge(message, announcementBound));

    for (std::size_t offset = 0; offset < data.size();)
    {
        const auto taken = sendChunk(data.substr(offset, chunkBytes), offset);
        if (taken > 0 && !progress.setProgress(static_cast<float>(acknowledgedBytes) / static_cast<float>(totalBytes)))
            cancelled = true;
        offset += taken;
        acknowledgedBytes += taken;
    }
}

std::size_t FilterDownload::sendChunk(std::string_view bytes, std::size_t offset)
{
    auto chunk = forSlot<FilterDataChunk>();
    chunk.set_dataoffset(static_cast<unsigned>(offset));
    chunk.add_data(bytes.data(), bytes.size());

    std::string refusal;
    for (int attempt = 1;; ++attempt)
    {
        const std::chrono::milliseconds bound(static_cast<unsigned>(device_settings::chunkTimeoutMs.get(settings)));
        const auto outcome = requester.awaitAcknowledge(chunk, bound);
        if (outcome.isAcknowledged())
            return bytes.size();
        if (outcome.state == Outcome::tooLong)
        {
            shrinkChunks(bytes.size(), outcome.excessBytes);
            return 0;
        }
        if (outcome.state == Outcome::disconnected)
            giveUpOnChunk(outcome.describeFailure());

        logFailedChunk(outcome, offset, bytes.size());
        if (outcome.state == Outcome::refused)
            refusal = outcome.errorMessage;
        if (attempt >= device_settings::chunkRetries.get(settings))
            giveUpOnChunk(refusal);
        std::this_thread::sleep_for(retryPause);
    }
}

/** One word more than the excess leaves room for the offset, whose encoding grows. */
void FilterDownload::shrinkChunks(std::size_t rejectedBytes, std::size_t excessBytes)
{
    if (rejectedBytes < excessBytes + wordBytes)
        giveUpOnChunk(Outcome{Outcome::tooLong}.describeFailure());
    chunkBytes = std::max((rejectedBytes - excessBytes - wordBytes) / wordBytes * wordBytes, wordBytes);
}

} // namespace kavriio
