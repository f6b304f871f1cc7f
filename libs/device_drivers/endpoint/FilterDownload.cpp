/*
 * Copies a source's filters into a slot of the device as one transfer: begin, then every channel's
 * cell, then the commit. For each channel the cell is asked which filter type and variants it
 * takes; the type selects a sender, which fetches the variant's details, gets a matching filter
 * from the source and sends it. Failures leave as exceptions from any step, so the commit is
 * reached only after all cells were accepted. The CellSender carries what the channels share, such
 * as the largest boost and the way cells are addressed.
 */
#include "FilterDownload.h"

#include "PeerValues.h"

#include "device_drivers/FilterDocument.h"
#include "filter_sets/dual_rate/DesignDump.h"
#include "filter_sets/dual_rate/Split.h"
#include "filter_sets/topology/Failures.h"
#include "filter_sets/topology/IFIIRSource.h"

namespace kavri::topology
{
namespace
{

using namespace kio::endpoint;
using kio::client::client;

/** The rest of the progress is the device's, while it commits the slot. */
constexpr float cellsShare = 0.1f;

// Starts at 0, so a source that only cuts gives 0 and not a negative boost.
double largestBoostDb(const IFIRSource& source)
{
    double largest = 0;
    for (unsigned channel = 0; channel < source.getNumChannels(); ++channel)
        largest = std::max(largest, source.getMaxGain(channel));
    return largest;
}

int rateOf(const auto& info)
{
    const auto rate = kio::driver::roundedRate(info.samplerate());
    kio::driver::requireValid(rate.has_value(), "sample rate");
    return static_cast<int>(rate.value_or(0));
}

void setTaps(FIR& fir, const std::vector<float>& taps)
{
    fir.mutable_fir_taps()->Add(taps.begin(), taps.end());
}

void setSections(IIR& iir, const std::vector<SecondOrderSection>& sections)
{
    for (const auto& section : sections)
    {
        auto& biquad = *iir.add_biquads();
        biquad.set_a1(section.a1);
        biquad.set_a2(section.a2);
        biquad.set_b0(section.b0);
        biquad.set_b1(section.b1);
    }
}

/** Sends the cells of one transfer. */
struct CellSender
{
    // The cell is asked first, because that call also settles how addressOf numbers the outputs
    // for the calls after it.
    void send(unsigned channel)
    {
        const auto cell = askForCell(channel);
        device.call_ep(&client::Stub::SetTransferCell, addressOf(channel));
        sendGainAndDelay(channel);

        // Chosen ahead of the loop, so an unsupported type throws even when the cell lists no
        // variants.
        const auto sendVariant = senderFor(cell.filter_type());
        for (const int variant : cell.filter_variants())
            (this->*sendVariant)(channel, variant);
    }

    using VariantSender = void (CellSender::*)(unsigned, int) const;

    static VariantSender senderFor(FilterType type)
    {
        switch (type)
        {
        case FIIR_FILTER:
            return &CellSender::sendFiir;
        case DUAL_RATE_FILTER:
            return &CellSender::sendDualRate;
        case FIR_FILTER:
            throw std::logic_error("FIR transfer not implemented");
        case IIR_FILTER:
            throw std::logic_error("IIR transfer not implemented");
        default:
            throw std::runtime_error("filter type download not implemented");
        }
    }

    client::Filler<CellIndex> addressOf(unsigned channel) const
    {
        // The flag is read when the message is filled, not when the lambda is made. Channel 3 is
        // cell (3, 0) at first and (3, 3) once outputs are addressed.
        return [input = static_cast<int>(channel), this](CellIndex& cell)
        {
            cell.set_input_idx(input);
            cell.set_output_idx(addressesOutputs ? input : 0);
        };
    }

    /** Some devices have a matrix of cells, and say so only by not finding one. */
    CellInfo askForCell(unsigned channel)
    {
        try
        {
            return device.getCellInfo(addressOf(channel));
        }
        catch (const kio::client::grpc_exception& failure)
        {
            // The first NOT_FOUND switches to matrix addresses and tries again. The switch lasts
            // for the remaining channels, so a second NOT_FOUND is a real failure, as is any other
            // code at once.
            if (failure.code != grpc::NOT_FOUND || std::exchange(addressesOutputs, true))
                throw;
            return device.getCellInfo(addressOf(channel));
        }
    }

    void sendGainAndDelay(unsigned channel) const
    {
        const auto fill = [&](GainDelay& setting)
        {
            setting.set_input_idx(static_cast<int>(channel));
            setting.set_gain_db(source.getGain(channel));
            setting.set_delay_ms(source.getDelay(channel));
        };
        device.call_ep(&client::Stub::SetInputGainDelay, fill);
    }

    void sendFiir(unsigned channel, int variant) const
    {
        auto info = device.call_ep_variant<FIIRInfo>(variant);
        // The info is sent back inside the filter message, and fields that this build does not
        // know would otherwise travel along.
        info.DiscardUnknownFields();
        const auto* fiirSource = dynamic_cast<const IFIIRSource*>(&source);
        if (fiirSource == nullptr)
            throw std::runtime_error("cast to FIIR source failed");

        // The filter is requested at the rate that the variant names, and an empty one stops the
        // download with the source's own error text.
        const auto block = fiirSource->getFIIR(channel, rateOf(info));
        if (block.empty())
            throw std::runtime_error(missingFilter(source, channel).getErrorMessage().toStdString());

        const auto fill = [&](FIIR& filter)
        {
            *filter.mutable_info() = info;
            setTaps(*filter.mutable_fir(), block.taps);
            setSections(*filter.mutable_iir(), block.sections);
        };
        device.call_ep(&client::Stub::SetCellFIIR, fill);
    }

    int cascadesOf(const DRFIRInfo& info) const
    {
        // Zero means that the cell names no number, so the fall-back applies. With a fall-back of
        // 2, a cell's 0 gives 2, its 1 stays 1, and its 3 throws.
        const int cascades = info.cascade_number() == 0 ? std::max(fallbackCascades, 0) : info.cascade_number();
        if (cascades != 1 && cascades != 2)
            throw std::runtime_error("invalid no of cascades (" + std::to_string(cascades) + ")");
        return cascades;
    }

    void sendDualRate(unsigned channel, int variant) const
    {
        auto info = device.call_ep_variant<DRFIRInfo>(variant);
        info.DiscardUnknownFields();
        // The full-rate filter is split into a low-rate and a high-rate part with the tap counts
        // that the cell asks for.
        const auto split = splitDualRateFIR(source.getFullRateFIR(channel, rateOf(info)), info.num_fir_taps_lo(),
                                            info.num_fir_taps_hi(), cascadesOf(info));
        if (dumpFolder)
            dump(channel, info, split);

        const auto fill = [&](kio::endpoint::DRFIR& filter)
        {
            *filter.mutable_info() = info;
            setTaps(*filter.mutable_fir_hi(), split.highRate);
            setTaps(*filter.mutable_fir_lo(), split.lowRate);
            filter.set_delay_hi(split.windowStart);
            // The largest boost of all channels, not of this one, so every cell gets the same
            // value.
            filter.set_max_gain(static_cast<float>(maxGainDb));
        };
        device.call_ep(&client::Stub::SetCellDRFIR, fill);
    }

    /** Shows the filters as the device will run them, with the headroom that it makes for the largest boost. */
    void dump(unsigned channel, const DRFIRInfo& info, DualRateSplit split) const
    {
        // A boost of 6 dB gives a factor of about 0.501. The split was taken by value, so scaling
        // it here leaves the taps that are sent as they were.
        const auto headroom = static_cast<float>(std::pow(10, -maxGainDb / 20));
        for (auto* fir : {&split.highRate, &split.lowRate})
            for (float& tap : *fir)
                tap *= headroom;

        dumpDRFIR2Design(dumpFolder->getFullPathName(), source.getName(channel), rateOf(info),
                         source.getFullRateFIR(channel, rateOf(info)),
                         {split.lowRate, split.highRate, static_cast<std::uint32_t>(split.windowStart)},
                         cascadesOf(info));
    }

    const client& device;
    IFIRSource& source;
    std::optional<juce::File> dumpFolder;
    int fallbackCascades;
    // Computed once from source, which must therefore be declared before it.
    double maxGainDb = largestBoostDb(source);
    bool addressesOutputs = false;
};

} // namespace

void downloadFilterToEndpoint(const client& client, unsigned slot, const juce::String& name,
                              const juce::String& filterTypeName, IFIRSource& source, const DownloadProgress& progress,
                              const juce::PropertySet& settings, int fallbackCascades)
{
    // Without a progress function this is false, which means carry on.
    const auto report = [&](float fraction) { return progress && progress(fraction, {}); };
    // Asked before the transfer begins, so cancelling here leaves the device untouched.
    if (report(0))
        throw std::runtime_error("interrupted");

    const unsigned channels = source.getNumChannels();
    client.beginFilterTransfer(
        [&](SlotInfo& info)
        {
            info.set_slot_index(static_cast<int>(slot));
            info.set_name(name.toStdString());
            info.set_filter_type_name(filterTypeName.toStdString());
            info.set_num_inputs(static_cast<int>(channels));
        });

    CellSender cells{client, source, drivers::openDumpFolder(settings), fallbackCascades};
    for (unsigned channel = 0; channel < channels; ++channel)
    {
        cells.send(channel);
        // The answer is dropped, so the cells cannot be interrupted. Four channels report 0,
        // 0.025, 0.05 and 0.075.
        report(cellsShare * static_cast<float>(channel) / static_cast<float>(channels));
    }

    // Maps the commit onto the remaining nine tenths: half committed reports 0.55. Here the answer
    // is passed on, so the user can cancel.
    client.endFilterTransfer(kio::client::withIndex(slot),
                             [&](float committed) { return report(std::lerp(cellsShare, 1.0f, committed)); });
}

} // namespace kavri::topology
