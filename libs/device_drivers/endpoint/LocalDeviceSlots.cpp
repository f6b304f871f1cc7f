/*
 * Keeps the program's own list of the endpoint's filter slots and loads, empties and queries them
 * through the endpoint's calls. populateSlots fills the list from the endpoint the first time it
 * is needed, and keepDocument relies on that before it adds a set. A load with progress registers
 * the parsed set first, then downloads it, and takes it out again if the download fails. A discard
 * goes the other way round: the endpoint's slot is emptied first, and the set leaves the list only
 * once that has worked.
 */
#include "FilterDownload.h"
#include "LocalDeviceImpl.h"
#include "PeerValues.h"

#include "device_api/NativeException.h"
#include "device_api/TextBuffer.h"
#include "device_drivers/FilterDocument.h"
#include "filter_sets/FIIRSourceImpl.h"

namespace kio::driver
{
namespace
{

using namespace endpoint;
using client::withIndex;

/** Stops by throwing, because the download does not listen to the answer while it sends the cells. */
kavri::topology::DownloadProgress reportingTo(tonvale_io::IProgressCallback* callback)
{
    if (callback == nullptr)
        return {};

    // The lambda keeps the bare pointer, so the callback must live until the download has
    // returned.
    return [callback](float fraction, const juce::String& message)
    {
        if (message.isNotEmpty())
            callback->setMessage(message.toRawUTF8(), static_cast<int>(message.getNumBytesAsUTF8()));
        // The exception leaves downloadFilterToEndpoint and ends at the attempt in
        // loadFilterSetFromXMLWithProgress, which then removes the set.
        if (!callback->setProgress(fraction))
            throw std::runtime_error("interrupted");
        return false;
    };
}

} // namespace

bool LocalDeviceImpl::setActiveSlot(unsigned slot)
{
    return attempt([&] { client.call_ep(&Stub::SetActiveSlot, withIndex(slot)); });
}

unsigned LocalDeviceImpl::getActiveSlot()
{
    // With 4 slots the highest valid index is 3. With none reported, the bound stays at 0 instead
    // of dropping to -1, so an answer of 0 still passes the check.
    const int lastSlot = std::max(info.deviceInfo.num_filter_slots() - 1, 0);
    unsigned slot = 0;
    // checkedCount throws inside attempt, so an answer outside the range is handled like a failed
    // call and the result stays 0.
    attempt([&] { slot = checkedCount(client.call_ep(&Stub::GetActiveSlot).i(), lastSlot, "slot"); });
    return slot;
}

bool LocalDeviceImpl::getFilterSet(unsigned slot, unsigned index, tonvale_io::FilterSet** filterSet)
{
    if (slot >= getNumSlots())
        return false;

    // Here a failed call becomes a NativeException instead of false, so that a caller can tell an
    // unreachable endpoint from a slot number that does not exist.
    try
    {
        populateSlots();
    }
    catch (const client::grpc_exception& failure)
    {
        throw NativeException(failure.what());
    }
    return NetworkDevice::getFilterSet(slot, index, filterSet);
}

void LocalDeviceImpl::populateSlots()
{
    // Held through all the calls below, so a second thread waits for the finished list instead of
    // reading the slots again.
    const std::scoped_lock lock(populateMutex);
    if (slotsRead)
        return;

    // All answers are collected before the first slot changes. If the third call of four fails,
    // the exception leaves the list untouched and slotsRead false, and the next use tries again
    // from the start.
    std::vector<SlotInfo> contents;
    for (unsigned slot = 0; slot < getNumSlots(); ++slot)
        contents.push_back(client.call_ep(&Stub::GetSlotInfo, withIndex(slot)));

    for (unsigned slot = 0; const auto& content : contents)
    {
        auto set = std::make_shared<FilterSetsImpl>(false, content.name().c_str(), content.filter_type_name().c_str(),
                                                    &settings);
        // An endpoint's slot without a name counts as empty: its set gets no filters, which is
        // what keepDocument looks at when it decides whether a slot is taken.
        if (!content.name().empty())
            addSpeakerFilters(*set);
        slots.replace(slot++, std::move(set));
    }
    slotsRead = true;
}

/** An endpoint's slot always covers all its outputs. */
void LocalDeviceImpl::addSpeakerFilters(FilterSetsImpl& set) const
{
    // A channel is the position of the speaker in info.speakers, so the counter must advance for
    // skipped speakers too.
    for (int channel = 0; const auto& speaker : info.speakers)
    {
        // Filters that the set already has are kept. With three speakers and filters for channels
        // 0 and 1, only channel 2 is added.
        if (std::ranges::count(set.getFilters(), channel, &FilterImpl::getChannel) == 0)
            set.appendFilter({speaker.name().c_str(), channel, speaker.type() == SUBWOOFER_SPEAKER});
        ++channel;
    }
}

// Parses the document and registers the set for the slot, without sending it. Parsing comes before
// populateSlots, so an unreadable document costs no call to the endpoint.
std::pair<tonvale_io::EResult, LocalDeviceImpl::Set> LocalDeviceImpl::keepDocument(unsigned slot, const char* document)
{
    if (slot >= getNumSlots())
        return {Result_kFailed, nullptr};

    auto set = kavri::drivers::readFilterDocument(document, false, settings);
    if (set == nullptr)
        return {Result_kParsingFailed, nullptr};
    // Must come before the replacement below: a first reading of the slots after it would
    // overwrite the new set with what the endpoint reports.
    if (!attempt([&] { populateSlots(); }))
        return {Result_kFailed, nullptr};
    // The predicate is true for a held set with filters. Sets that populateSlots made for unnamed
    // slots have none, so they do not stand in the way of a new one.
    if (!slots.replace(slot, set, [](const FilterSetsImpl& held) { return !held.getFilters().empty(); }))
        return {Result_kChannelOverlap, nullptr};
    return {Result_kOk, std::move(set)};
}

// Only changes the program's list; the filters themselves are not sent to the endpoint. The last
// argument is ignored.
tonvale_io::EResult LocalDeviceImpl::loadFilterSetFromXML(unsigned slot, const char* document, unsigned)
{
    return keepDocument(slot, document).first;
}

tonvale_io::EResult LocalDeviceImpl::loadFilterSetFromXMLWithProgress(unsigned slot, const char* document, unsigned,
                                                                      tonvale_io::IProgressCallback* progress)
{
    const auto [result, set] = keepDocument(slot, document);
    if (result != Result_kOk)
        return result;

    // Captures by reference, which is fine as attempt runs it before this method returns.
    const auto download = [&, &loaded = *set]
    {
        kavri::drivers::dumpFilterDocument(document, settings);
        kavri::topology::downloadFilterToEndpoint(
            client, slot, juce::String::fromUTF8(loaded.getName()), juce::String::fromUTF8(loaded.getTechnology()),
            *FIIRSourceImpl::createInSetOrder(loaded), reportingTo(progress), settings, info.defaultCascadeCount);
        // Done after the transfer, so the endpoint is sent just the filters of the document, while
        // the list afterwards shows a slot that covers all the outputs.
        addSpeakerFilters(loaded);
    };
    if (attempt(download))
        return Result_kOk;

    // keepDocument has already registered the set, so it has to go again, or the list would show a
    // filter whose download did not finish.
    slots.remove(set.get());
    return Result_kFailed;
}

bool LocalDeviceImpl::discardFilterSetWithProgress(tonvale_io::FilterSet* filterSet,
                                                   tonvale_io::IProgressCallback* progress)
{
    // The answer of setProgress is dropped and false returned, because true would make
    // endFilterTransfer cancel the call.
    const auto reportWithoutCancelling = [progress](float fraction)
    {
        if (progress != nullptr)
            progress->setProgress(fraction);
        return false;
    };
    return internalDiscardFilterSet(filterSet, reportWithoutCancelling);
}

bool LocalDeviceImpl::internalDiscardFilterSet(tonvale_io::FilterSet* filterSet,
                                               const client::client::ProgressFunction& progress)
{
    // A set that is not in the list has no slot, and the method returns false without calling the
    // endpoint.
    const auto slot = slots.slotOf(filterSet);
    if (!slot || !attempt([&] { emptySlot(*slot, progress); }))
        return false;

    slots.remove(filterSet);
    return true;
}

// Reports progress only on the fallback path; a DeleteSlot that succeeds is a single call and
// never uses `progress`. Failures are thrown to the attempt in internalDiscardFilterSet.
void LocalDeviceImpl::emptySlot(unsigned slot, const client::client::ProgressFunction& progress)
{
    try
    {
        client.call_ep(&Stub::DeleteSlot, withIndex(slot));
    }
    catch (const client::grpc_exception& failure)
    {
        // Only an endpoint that does not know the call gets the fallback. Any other code, such as
        // a time-out, is a real failure.
        if (failure.code != grpc::UNIMPLEMENTED)
            throw;

        // To an older endpoint, a transfer without a name or filters means the same.
        client.beginFilterTransfer([&](SlotInfo& content) { content.set_slot_index(static_cast<int>(slot)); });
        client.endFilterTransfer(withIndex(slot), progress);
    }
}

// Returns nothing when no variant has the wanted rate, and throws when a call fails or a size is
// invalid. The first variant with a matching rate wins.
std::optional<std::string> LocalDeviceImpl::askForFilterSize(const CellInfo& cell, unsigned sampleRate) const
{
    for (const int variant : cell.filter_variants())
    {
        if (cell.filter_type() == DUAL_RATE_FILTER)
        {
            // Rates are compared after rounding, so a reported 47999.9 matches 48000. An
            // impossible rate rounds to nothing, which equals no number, and the variant is
            // skipped.
            if (roundedRate(client.call_ep_variant<DRFIRInfo>(variant).samplerate()) == sampleRate)
                return describeDefaultFilterSize(sampleRate);
        }
        else if (const auto fiir = client.call_ep_variant<FIIRInfo>(variant);
                 roundedRate(fiir.samplerate()) == sampleRate)
        {
            // More than 1048576 taps or 1024 biquads, or a negative count, throws, and
            // getTopologyInformation then answers Result_kFailed.
            return describeFilterSize(checkedCount(fiir.num_fir_taps(), mostTaps, "filter size"),
                                      checkedCount(fiir.num_biquads(), mostBiquads, "filter size"));
        }
    }
    return std::nullopt;
}

tonvale_io::EResult LocalDeviceImpl::getTopologyInformation(const char* topology, unsigned sampleRate, char* text,
                                                            unsigned size) const
{
    if (topology == nullptr)
        return Result_kParameterNull;

    CellInfo cell;
    // The empty filler leaves the request at its defaults.
    if (!attempt([&] { cell = client.getCellInfo({}); }))
        return Result_kFailed;
    // The name must match exactly, including case. Both filter types answer to the one topology
    // name.
    if (std::string_view(topology) != "FIIR" ||
        (cell.filter_type() != FIIR_FILTER && cell.filter_type() != DUAL_RATE_FILTER))
        return Result_kTopologyNotSupported;

    std::optional<std::string> filterSize;
    // Keeps two outcomes apart: an exception means that the endpoint could not be asked properly,
    // while an empty result means that it answered but has no variant at this rate.
    if (!attempt([&] { filterSize = askForFilterSize(cell, sampleRate); }))
        return Result_kFailed;
    return filterSize ? tonvale_io::writeText(*filterSize, text, size) : Result_kSamplerateNotSupported;
}

} // namespace kio::driver
