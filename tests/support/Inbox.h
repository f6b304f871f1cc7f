#pragma once

#include "MessageLoop.h"

#include <mutex>
#include <vector>

namespace test
{

/** Collects what other threads deliver. */
template <typename T>
class Inbox
{
public:
    void add(T item)
    {
        const std::scoped_lock lock(mutex);
        items.push_back(std::move(item));
    }

    std::vector<T> get() const
    {
        const std::scoped_lock lock(mutex);
        return items;
    }

    /** Everything delivered, once that is at least `count` items or patience has run out. */
    std::vector<T> await(std::size_t count) const
    {
        std::ignore = runUntil([&] { return get().size() >= count; });
        return get();
    }

private:
    mutable std::mutex mutex;
    std::vector<T> items;
};

} // namespace test
