/*
 * Gathers an upload piece by piece and gives it to the processor in one step, so a slot never
 * holds half of it. The calls share the announced slot, the selected input and the received
 * filters under one mutex. Incoming coefficients are checked against the cell's limits and turned
 * into a response for their rate before they are stored.
 */
#include "FilterTransfer.h"

#include "virtual_device/FilterResponses.h"
#include "virtual_device/Require.h"

namespace virtual_device
{
namespace
{

using namespace kio::endpoint;

constexpr int firstVariant = 10;

std::span<const float> tapsOf(const FIR& fir, int mostTaps)
{
    // The span points into the message, so it must not outlive it.
    require(fir.fir_taps_size() > 0 && fir.fir_taps_size() <= mostTaps, "The taps do not fit the cell");
    return {fir.fir_taps().data(), static_cast<std::size_t>(fir.fir_taps_size())};
}

} // namespace

int variantOf(int sampleRate)
{
    // Expects a rate from sampleRates: the one at position 0 becomes 10, the one at position 1
    // becomes 11.
    return firstVariant + static_cast<int>(std::ranges::find(sampleRates, sampleRate) - sampleRates.begin());
}

int sampleRateOf(int variant)
{
    // The subtraction is unsigned, so variant 9 wraps to a huge index and at() throws, as it does
    // for numbers that are too high.
    return sampleRates.at(static_cast<std::size_t>(variant) - firstVariant);
}

void FilterTransfer::begin(const SlotInfo& info)
{
    require(static_cast<unsigned>(info.slot_index()) < Processor::slotCount, "No such slot");
    require(static_cast<unsigned>(info.num_inputs()) <= processor.outputs, "More filters than outputs");

    // The checks are done by now, so a refused begin leaves an earlier transfer as it was.
    const std::scoped_lock lock(mutex);
    announced = info;
    selectedInput = -1;
    received = {info.name(), info.filter_type_name(), {}};
}

// The caller must hold the mutex, which cannot be locked twice by one thread.
OutputFilter& FilterTransfer::filterOf(int input)
{
    require(announced && input >= 0 && input < announced->num_inputs(), "No such cell in this transfer");
    return received.filters[input];
}

void FilterTransfer::selectCell(const CellIndex& cell)
{
    const std::scoped_lock lock(mutex);
    // Called for its check alone, and before the assignment, so a refused cell leaves the previous
    // selection in place.
    filterOf(cell.input_idx());
    selectedInput = cell.input_idx();
}

void FilterTransfer::setGainDelay(const GainDelay& setting)
{
    const std::scoped_lock lock(mutex);
    auto& filter = filterOf(setting.input_idx());
    filter.gainDb = setting.gain_db();
    filter.delayMs = setting.delay_ms();
}

void FilterTransfer::store(int sampleRate, Samples response)
{
    const std::scoped_lock lock(mutex);
    // Until a cell is selected the input is -1, which filterOf refuses. A second response for the
    // same rate replaces the first.
    filterOf(selectedInput).responses[sampleRate] = std::move(response);
}

void FilterTransfer::setFilter(const FIIR& filter)
{
    require(processor.options.topology == Topology::fiir, "Not an FIIR cell");
    require(filter.iir().biquads_size() <= fiirSections, "The sections do not fit the cell");

    std::vector<Section> sections;
    for (const auto& biquad : filter.iir().biquads())
        sections.push_back({biquad.a1(), biquad.a2(), biquad.b0(), biquad.b1(), biquad.b2()});

    const int rate = sampleRateOf(filter.info().variant());
    // The response is computed before store takes the lock, so other calls need not wait for it.
    store(rate, fiirResponse(tapsOf(filter.fir(), fiirTaps(rate)), sections, rate));
}

void FilterTransfer::setFilter(const DRFIR& filter)
{
    require(processor.options.topology == Topology::drfir, "Not a dual-rate cell");
    require(filter.delay_hi() >= 0 && filter.delay_hi() <= highRateTaps, "The delay does not fit the cell");

    store(sampleRateOf(filter.info().variant()),
          dualRateResponse(tapsOf(filter.fir_hi(), highRateTaps), filter.delay_hi(),
                           tapsOf(filter.fir_lo(), lowRateTaps), processor.options.cascades));
}

void FilterTransfer::commit(int slot)
{
    const std::scoped_lock lock(mutex);
    require(announced && announced->slot_index() == slot, "No transfer to this slot");
    processor.setSlot(slot, std::exchange(received, {}));
    // Without this, a second commit would overwrite the slot with the emptied filters.
    announced.reset();
}

} // namespace virtual_device
