/*
 * Collects one filter download and hands it to the processor in one piece. The messages must come
 * in order: every channel with its gain and delay, then for each sample rate an announcement
 * followed by its chunks. Each complete rate is decoded into received, and the chunk that reaches
 * the announced total puts received into the slot.
 */
#include "FilterReceiver.h"

#include "Decoders.h"

#include "virtual_device/Require.h"

namespace virtual_device
{

// received starts with the filters that the slot held, so outputs and rates that the download
// leaves out keep theirs. The initializers rely on load, previous and received being declared in
// this order.
FilterReceiver::FilterReceiver(Processor& deviceProcessor, const kavriio::LoadFilter& announcement)
    : processor(deviceProcessor),
      load(announcement),
      previous(processor.getSlot(load.slotindex())),
      received{load.filter().name(), load.filter().technology(), previous.filters}
{
    require(load.filter().noofchannels() <= processor.outputs, "More filters than outputs");
}

void FilterReceiver::receive(const kavriio::FilterChannel& channel)
{
    // Channels come numbered from 0 without gaps, so a position in the vector is also the
    // channel's index.
    require(channel.channelindex() == channels.size() && channels.size() < load.filter().noofchannels(),
            "The channel is out of turn");
    channels.push_back(channel);
}

void FilterReceiver::receive(const kavriio::FilterData& announcement)
{
    const auto& outputs = announcement.channelindices();
    require(announcement.slotindex() == load.slotindex(), "No download into this slot");
    // Before the first announcement both sizes are 0, so this lets the first rate in and later
    // refuses another until the current one is complete.
    require(channels.size() == load.filter().noofchannels() && data.size() == rate.sizebytes(),
            "The data is out of turn");
    require(std::ranges::count(sampleRates, static_cast<int>(announcement.samplerate())) > 0,
            "Unsupported sample rate");
    require(std::ranges::all_of(outputs, [&](unsigned output) { return output < processor.outputs; }),
            "No such output");

    // Chunk offsets start at 0 again for each rate, so finished bytes are counted here. With rates
    // of 1000 and 600 bytes, a chunk of 200 at offset 400 of the second gives 1000 + 400 + 200 =
    // 1600, the total.
    earlierBytes += std::exchange(data, {}).size();
    rate = announcement;
}

bool FilterReceiver::isCompletedBy(const kavriio::FilterDataChunk& chunk) const
{
    return chunk.data_size() == 1 &&
           earlierBytes + chunk.dataoffset() + chunk.data(0).size() == load.filter().totalnoofbytes();
}

void FilterReceiver::receive(const kavriio::FilterDataChunk& chunk)
{
    require(chunk.slotindex() == load.slotindex(), "No download into this slot");
    // No hole may arise: with 400 bytes held, a chunk at 200 overwrites, one at 400 appends and
    // one at 600 is refused.
    require(chunk.data_size() == 1 && chunk.dataoffset() <= data.size() &&
                chunk.dataoffset() + chunk.data(0).size() <= rate.sizebytes(),
            "The chunk is out of place");

    data.replace(chunk.dataoffset(), chunk.data(0).size(), chunk.data(0));
    if (data.size() == rate.sizebytes())
        storeRate();
    if (isCompletedBy(chunk))
        processor.setSlot(load.slotindex(), received);
}

void FilterReceiver::receive(const kavriio::DownloadCancelled& cancellation)
{
    require(cancellation.slotindex() == load.slotindex(), "No download into this slot");
    processor.setSlot(load.slotindex(), previous);
}

/** Gain and delay come by a filter's position in its set, which lists the outputs in rising order. */
void FilterReceiver::storeRate()
{
    const std::vector<unsigned> outputs(rate.channelindices().begin(), rate.channelindices().end());
    const auto sampleRate = static_cast<int>(rate.samplerate());
    auto responses = decodeFilters(processor.options.topology, data, sampleRate, outputs);

    for (std::size_t index = 0; index < outputs.size(); ++index)
    {
        const unsigned output = outputs[index];
        // Outputs {2, 0} have the ranks 1 and 0. If the rate lists another number of outputs than
        // there are channels, the output number itself is the index, and at() throws when there is
        // no such channel.
        const std::size_t rank = std::ranges::count_if(outputs, [=](unsigned other) { return other < output; });
        const auto& channel = channels.at(outputs.size() == channels.size() ? rank : output);

        auto& filter = received.filters[output];
        filter.gainDb = channel.gain_db();
        filter.delayMs = channel.delay_ms();
        filter.responses[sampleRate] = std::move(responses[index]);
    }
}

} // namespace virtual_device
