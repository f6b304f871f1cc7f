#pragma once

#include <mutex>
#include <string>
#include <utility>

namespace kavri::drivers
{

/** The text of a driver's latest failure, until somebody takes it. Any thread. */
class LastError
{
public:
    void set(std::string newText)
    {
        const std::scoped_lock lock(mutex);
        text = std::move(newText);
    }

    void clear() { set({}); }

    std::string take()
    {
        const std::scoped_lock lock(mutex);
        return std::exchange(text, {});
    }

private:
    std::mutex mutex;
    std::string text;
};

} // namespace kavri::drivers
