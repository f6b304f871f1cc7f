#pragma once

#include <climits>
#include <map>
#include <mutex>

namespace virtual_device
{

/** What a request is about, in either protocol. */
enum class Step
{
    describe, ///< Every question about what the device is and offers.
    startCapture,
    audio, ///< Each block that the microphone sends.
    playStimulus,
    stimulusState,
    stopStimulus,
    setVolume,
    getVolume,
    setAttenuation,
    getAttenuation,
    setFiltering,
    getFiltering,
    setActiveSlot,
    getActiveSlot,
    readSlot,
    beginLoad,
    loadChannel,
    loadData, ///< Each message that carries coefficients.
    endLoad,
    discard
};

enum class Fault
{
    none,
    refuse, ///< With the text `refusalText`.
    stall,  ///< No answer.
    disconnect,
    nonsense
};

inline constexpr const char* refusalText = "The virtual device refuses";

/** The misbehaviour that a test has ordered. A request that meets a fault has no effect. Any thread. */
class Faults
{
public:
    /** Lets the step pass `after` more times, and then fails it `times` times. Replaces the step's earlier order. */
    void inject(Step step, Fault fault, int after = 0, int times = INT_MAX);
    void clear();

    /** A front calls this once each time it comes to a step, and does as it is told. */
    Fault reach(Step step);

    /** How often the step has been reached. */
    int count(Step step) const;

private:
    struct Order
    {
        Fault fault = Fault::none;
        int after = 0;
        int times = 0;
    };

    mutable std::mutex mutex;
    std::map<Step, Order> orders;
    std::map<Step, int> counts;
};

} // namespace virtual_device
