#pragma once

#include <map>
#include <memory>
#include <mutex>

namespace upnp
{

/** Callbacks that stay registered for as long as someone holds their token. Any thread.

    They run under the registry's lock, so a callback must not add or drop a token of the same registry.
*/
template <typename Callback>
class CallbackRegistry
{
public:
    /** Its destructor waits for a delivery in progress. It must not outlive the registry. */
    class CallbackToken
    {
    public:
        explicit CallbackToken(CallbackRegistry& registry) : owner(registry) {}

        ~CallbackToken()
        {
            const std::scoped_lock lock(owner.mutex);
            owner.callbacks.erase(this);
        }

        CallbackToken(const CallbackToken&) = delete;
        CallbackToken& operator=(const CallbackToken&) = delete;

    private:
        CallbackRegistry& owner;
    };

    [[nodiscard]] std::shared_ptr<CallbackToken> add(Callback callback)
    {
        auto token = std::make_shared<CallbackToken>(*this);
        const std::scoped_lock lock(mutex);
        callbacks.emplace(token.get(), std::move(callback));
        return token;
    }

    template <typename Visitor>
    void forEach(Visitor&& visit)
    {
        const std::scoped_lock lock(mutex);
        for (const auto& [token, callback] : callbacks)
            visit(callback);
    }

private:
    std::mutex mutex;
    std::map<const CallbackToken*, Callback> callbacks;
};

} // namespace upnp
