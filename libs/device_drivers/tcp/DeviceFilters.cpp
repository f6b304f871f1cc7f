#include "DeviceImpl.h"
#include "FilterDownload.h"

#include "device_drivers/FilterDocument.h"
#include "filter_sets/KeyValuePairs.h"
#include "filter_sets/topology/Parameters.h"

using namespace kavriio;
using kavri::drivers::SlotTable;
using kavri::ipc::textFromPeer;

namespace
{

constexpr unsigned highestSlot = 7;
constexpr std::chrono::milliseconds discardBound{2000};
constexpr std::string_view preprocessingMessage = "#Preprocessing filters...";

struct NoProgress final : tonvale_io::IProgressCallback
{
    bool setMessage(const char*, int) override { return true; }
    bool setProgress(float) override { return true; }
};

bool wantsMinimumPhase(const TopologyInfo& topologyInfo)
{
    for (const auto& entry : topologyInfo.topologies())
    {
        const auto parameters = parseKeyValuePairs(textFromPeer(entry.information()));
        if (const auto flag = kavri::topology::findParameter(parameters, "MinPhase"))
            return *flag != 0;
    }
    return false;
}

bool shareChannel(const FilterSetsImpl& first, const FilterSetsImpl& second)
{
    const auto& filters = first.getFilters();
    return std::ranges::find_first_of(filters, second.getFilters(), {}, &FilterImpl::getChannel,
                                      &FilterImpl::getChannel) != filters.end();
}

} // namespace

/** Of a slot that was filled before we came, the device only tells the name. It counts as taking every output. */
void DeviceImpl::addPlaceholderSets()
{
    for (int slot = 0; slot < unitDevice.filterslots_size(); ++slot)
    {
        const auto& record = unitDevice.filterslots(slot);
        if (!record.isoccupied())
            continue;

        auto set = std::make_shared<FilterSetsImpl>(false, record.has_name() ? record.name().c_str() : "Filter", "",
                                                    &settings);
        for (int position = 0; const auto& output : unitDevice.outputchannels())
            set->appendFilter(
                {output.name().c_str(), position++, output.type() == Unit::Device::ChannelInfo::Type_kSubWoofer});
        slots.append(slot, std::move(set));
    }
}

tonvale_io::EResult DeviceImpl::keepFilterSet(unsigned slot, const char* document, SlotTable::Set& set)
{
    if (slot > highestSlot)
        return Result_kFailed;

    set = kavri::drivers::readFilterDocument(document, wantsMinimumPhase(topologyInfo), settings);
    if (set == nullptr)
        return Result_kParsingFailed;

    const auto overlaps = [&](const FilterSetsImpl& held) { return shareChannel(held, *set); };
    return slots.append(slot, set, overlaps) ? Result_kOk : Result_kChannelOverlap;
}

tonvale_io::EResult DeviceImpl::loadFilterSetFromXML(unsigned slot, const char* document, unsigned)
{
    SlotTable::Set set;
    return keepFilterSet(slot, document, set);
}

tonvale_io::EResult DeviceImpl::loadFilterSetFromXMLWithProgress(unsigned slot, const char* document, unsigned,
                                                                 tonvale_io::IProgressCallback* progress)
{
    NoProgress nobody;
    auto& listener = progress != nullptr ? *progress : nobody;
    listener.setMessage(preprocessingMessage.data(), static_cast<int>(preprocessingMessage.size()));

    const std::scoped_lock lock(downloadMutex);
    SlotTable::Set set;
    if (const auto result = keepFilterSet(slot, document, set); result != Result_kOk)
        return result;
    kavri::drivers::dumpFilterDocument(document, settings);

    try
    {
        const auto load = prepareFilterLoad(*set, unitDevice, topologyInfo, settings);
        listener.setMessage("", 0);
        FilterDownload(requester, slot, settings, listener).send(load);
        return Result_kOk;
    }
    catch (const std::exception& failure)
    {
        lastError.set(failure.what());
        slots.remove(set.get());
        return Result_kFailed;
    }
}

bool DeviceImpl::discardFilterSet(tonvale_io::FilterSet* filterSet)
{
    const auto slot = slots.slotOf(filterSet);
    if (!slot)
        return false;

    auto message = addressed<RemoveFilter>();
    message.set_slotindex(*slot);
    if (!requester.awaitAcknowledge(message, discardBound).isAcknowledged())
        return false;

    slots.remove(filterSet);
    return true;
}
