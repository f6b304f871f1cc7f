#pragma once

#include "filter_sets/FilterSetsImpl.h"

#include <mutex>
#include <optional>

namespace kavri::drivers
{

/** The filter sets that a driver knows of in each slot of its device. Any thread.

    Sets are shared so that a download can hold on to one that another thread discards meanwhile.
*/
class SlotTable
{
public:
    using Set = std::shared_ptr<FilterSetsImpl>;

    /** Whether a set that is in the slot keeps a new one out. Called under the table's lock. */
    using Conflict = std::function<bool(const FilterSetsImpl& held)>;

    /** Null past the slot's last set. */
    Set find(unsigned slot, unsigned index) const;
    std::optional<unsigned> slotOf(const tonvale_io::FilterSet* set) const;

    /** Both answer false, and change nothing, when a set of the slot conflicts. */
    bool append(unsigned slot, Set set, const Conflict& conflicts = {});
    bool replace(unsigned slot, Set set, const Conflict& conflicts = {});

    void remove(const tonvale_io::FilterSet* set);

private:
    mutable std::mutex mutex;
    std::map<unsigned, std::vector<Set>> setsBySlot;
};

} // namespace kavri::drivers
