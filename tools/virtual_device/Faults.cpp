/*
 * Keeps one order and one counter per step, and decides at each visit whether the step fails.
 */
#include "Faults.h"

namespace virtual_device
{

void Faults::inject(Step step, Fault fault, int after, int times)
{
    const std::scoped_lock lock(mutex);
    orders[step] = {fault, after, times};
}

void Faults::clear()
{
    const std::scoped_lock lock(mutex);
    orders.clear();
}

Fault Faults::reach(Step step)
{
    const std::scoped_lock lock(mutex);
    ++counts[step];

    auto& order = orders[step];
    // With after = 2 and times = 1, visits one and two pass, the third fails and later ones pass.
    if (order.after > 0)
    {
        --order.after;
        return Fault::none;
    }
    if (order.times <= 0)
        return Fault::none;

    --order.times;
    return order.fault;
}

int Faults::count(Step step) const
{
    const std::scoped_lock lock(mutex);
    return counts.contains(step) ? counts.at(step) : 0;
}

} // namespace virtual_device
