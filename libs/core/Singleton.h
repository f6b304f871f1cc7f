#pragma once

#include <juce_events/juce_events.h>

namespace Kavri
{

/** The base of a process-wide manager T, which is created on first use and deleted at shut-down at the latest.

    T's constructor runs under the creation lock and must not ask for its own instance. Make it private and befriend
    this class.
*/
template <typename T>
class Singleton : public juce::DeletedAtShutdown
{
public:
    /** Any thread. With `destroy`, deletes the instance instead and returns null. */
    static T* getInstance(bool destroy = false)
    {
        if (destroy)
        {
            // Not under the lock: a destructor may wait for threads that still ask for the instance.
            delete static_cast<Singleton*>(getInstanceWithoutCreating());
            return nullptr;
        }

        const juce::ScopedLock locked(creationLock());
        if (instance == nullptr)
        {
            instance = new T();
            instance->onCreated();
        }
        return static_cast<T*>(instance);
    }

    /** Null before the first use and after deletion: for destructors, which must not bring a manager back. */
    static T* getInstanceWithoutCreating()
    {
        const juce::ScopedLock locked(creationLock());
        return static_cast<T*>(instance);
    }

protected:
    Singleton() = default;

    ~Singleton() override
    {
        const juce::ScopedLock locked(creationLock());
        if (instance == this)
            instance = nullptr;
    }

    /** Called once the instance can be asked for. */
    virtual void onCreated() {}

private:
    static juce::CriticalSection& creationLock()
    {
        static juce::CriticalSection lock;
        return lock;
    }

    static inline Singleton* instance = nullptr;
};

} // namespace Kavri

namespace utility
{

/** Holds one process-wide object of a class that is not a manager itself. */
template <typename T>
class Singleton final : public Kavri::Singleton<Singleton<T>>, public T
{
};

} // namespace utility
