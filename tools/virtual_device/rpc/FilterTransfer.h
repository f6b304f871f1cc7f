#pragma once

#include "endpoint_protocol/endpoint.pb.h"
#include "virtual_device/Processor.h"

namespace virtual_device
{

/** Variants of stimuli and filters are numbered by rate, from a number that no client could take for an index. */
int variantOf(int sampleRate);

/** Throws std::out_of_range for an unknown variant. */
int sampleRateOf(int variant);

/** The filters that a client is sending, until it has them committed to their slot. Any thread.
    What is out of order or does not fit the device throws a std::logic_error.
*/
class FilterTransfer
{
public:
    explicit FilterTransfer(Processor& target) : processor(target) {}

    void begin(const kio::endpoint::SlotInfo& info);
    void selectCell(const kio::endpoint::CellIndex& cell);
    void setGainDelay(const kio::endpoint::GainDelay& setting);
    void setFilter(const kio::endpoint::FIIR& filter);
    void setFilter(const kio::endpoint::DRFIR& filter);
    void commit(int slot);

private:
    OutputFilter& filterOf(int input);
    void store(int sampleRate, Samples response);

    Processor& processor;
    std::mutex mutex;
    std::optional<kio::endpoint::SlotInfo> announced;
    int selectedInput = -1;
    Slot received;
};

} // namespace virtual_device
