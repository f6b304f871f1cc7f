#pragma once

#include "device_protocol/kavriio.pb.h"
#include "virtual_device/Processor.h"

namespace virtual_device
{

/** One download into a slot, which changes only with the last byte. What does not fit throws std::logic_error. */
class FilterReceiver
{
public:
    FilterReceiver(Processor& deviceProcessor, const kavriio::LoadFilter& announcement);

    void receive(const kavriio::FilterChannel& channel);
    void receive(const kavriio::FilterData& announcement);

    /** A client that has missed an acknowledgement may repeat its chunk. */
    void receive(const kavriio::FilterDataChunk& chunk);

    /** Puts back what the slot held, also when the download is already complete. */
    void receive(const kavriio::DownloadCancelled& cancellation);

    bool isCompletedBy(const kavriio::FilterDataChunk& chunk) const;

private:
    void storeRate();

    Processor& processor;
    const kavriio::LoadFilter load;
    const Slot previous;
    Slot received;
    std::vector<kavriio::FilterChannel> channels;

    kavriio::FilterData rate;
    std::string data;
    std::size_t earlierBytes = 0;
};

} // namespace virtual_device
