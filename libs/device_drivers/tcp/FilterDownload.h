#pragma once

#include "FilterLoad.h"
#include "Requester.h"

#include "device_api/Callbacks.h"

namespace kavriio
{

/** Sends one load into a slot of a device, message by message, on the calling thread. */
class FilterDownload
{
public:
    FilterDownload(Requester& deviceRequester, unsigned targetSlot, const juce::PropertySet& deviceSettings,
                   tonvale_io::IProgressCallback& progressCallback)
        : requester(deviceRequester), slot(targetSlot), settings(deviceSettings), progress(progressCallback)
    {
    }

    /** Throws std::runtime_error, with a text for the user, unless the device has acknowledged all of it.
        A cancellation takes effect once the present sample rate is through, and throws "interrupted".
    */
    void send(const FilterLoad& load);

private:
    template <typename T>
    T forSlot() const
    {
        auto message = addressed<T>();
        message.set_slotindex(slot);
        return message;
    }

    void sendLoadFilter(const Filter& filter);
    void sendFilterChannel(const FilterLoad::Channel& channel);
    void sendRate(const FilterLoad::Rate& rate);

    /** Answers how many bytes the device has taken: none when the chunk size had to shrink first. */
    std::size_t sendChunk(std::string_view bytes, std::size_t offset);
    void shrinkChunks(std::size_t rejectedBytes, std::size_t excessBytes);

    Requester& requester;
    const unsigned slot;
    const juce::PropertySet& settings;
    tonvale_io::IProgressCallback& progress;

    std::size_t totalBytes = 0;
    std::size_t acknowledgedBytes = 0;
    std::size_t chunkBytes = 0;
    bool cancelled = false;
};

} // namespace kavriio
