/*
 * Keeps an ordered list of shared filter sets per slot behind one mutex, which each method holds
 * for its whole run. Checking for conflicts and changing the list thus happen as one step, and a
 * set that leaves the table lives on for as long as a caller still holds it.
 */
#include "SlotTable.h"

namespace kavri::drivers
{
namespace
{

bool admits(const std::vector<SlotTable::Set>& sets, const SlotTable::Conflict& conflicts)
{
    // An empty function means no conflicts, so the set goes in whatever the slot holds.
    return !conflicts || std::ranges::none_of(sets, [&](const auto& held) { return conflicts(*held); });
}

auto isSameAs(const tonvale_io::FilterSet* set)
{
    return [set](const SlotTable::Set& held) { return held.get() == set; };
}

} // namespace

SlotTable::Set SlotTable::find(unsigned slot, unsigned index) const
{
    const std::scoped_lock lock(mutex);
    const auto entry = setsBySlot.find(slot);
    return entry != setsBySlot.end() && index < entry->second.size() ? entry->second[index] : nullptr;
}

std::optional<unsigned> SlotTable::slotOf(const tonvale_io::FilterSet* set) const
{
    const std::scoped_lock lock(mutex);
    for (const auto& [slot, sets] : setsBySlot)
        if (std::ranges::any_of(sets, isSameAs(set)))
            return slot;
    return std::nullopt;
}

bool SlotTable::append(unsigned slot, Set set, const Conflict& conflicts)
{
    const std::scoped_lock lock(mutex);
    if (!admits(setsBySlot[slot], conflicts))
        return false;
    setsBySlot[slot].push_back(std::move(set));
    return true;
}

bool SlotTable::replace(unsigned slot, Set set, const Conflict& conflicts)
{
    const std::scoped_lock lock(mutex);
    if (!admits(setsBySlot[slot], conflicts))
        return false;
    setsBySlot[slot] = {std::move(set)};
    return true;
}

void SlotTable::remove(const tonvale_io::FilterSet* set)
{
    const std::scoped_lock lock(mutex);
    // The slot's entry stays, perhaps with an empty list; find then answers null through its index
    // check.
    for (auto& [slot, sets] : setsBySlot)
        std::erase_if(sets, isSameAs(set));
}

} // namespace kavri::drivers
