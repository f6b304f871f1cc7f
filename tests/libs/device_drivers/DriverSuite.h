#pragma once

#include "device_api/TextBuffer.h"
#include "device_drivers/DeviceSession.h"
#include "device_drivers/DeviceSettings.h"
#include "support/MessageLoop.h"
#include "virtual_device/VirtualDevice.h"

#include <gmock/gmock.h>

namespace test
{

using virtual_device::Fault;
using virtual_device::Samples;
using virtual_device::Step;
using enum tonvale_io::EResult;

/** A driver, and a kind of device for it. */
struct DriverCase
{
    const char* name;
    virtual_device::Options options;

    /** Opens the device at this port of 127.0.0.1. */
    std::unique_ptr<DeviceSession> (*open)(unsigned port, const juce::PropertySet& settings);

    /** Makes the driver give up on a stalled device soon, as far as its settings can. */
    void (*shortenTimeouts)(juce::PropertySet& settings);

    int filterLatency = 0; ///< What the topology adds to a filter's own delay, in samples.
};

inline void PrintTo(const DriverCase& driverCase, std::ostream* out)
{
    *out << driverCase.name;
}

class Recorder final : public tonvale_io::ICaptureCallback
{
public:
    void captureStateChanged(unsigned size) override { blockSize = size; }
    unsigned getCaptureChannel() override { return 0; }
    int processCapturedData(const float* block, unsigned count) override;

    Samples samples() const;

    std::atomic<unsigned> blockSize = 0;

private:
    mutable std::mutex mutex;
    Samples recorded;
};

struct ProgressLog final : tonvale_io::IProgressCallback
{
    bool setMessage(const char*, int) override { return true; }

    bool setProgress(float fraction) override
    {
        fractions.push_back(fraction);
        return fraction < cancelFrom;
    }

    float cancelFrom = 2;
    Samples fractions;
};

/** A set called "Küche" with another filter, gain and delay on each channel, at the rates of the virtual device. */
std::string filterDocument(unsigned channels);

/** The impulse response that this set asks of a channel, with its gain and delay. */
Samples expectedResponse(unsigned channel, int sampleRate);

/** A dual-rate split misses these filters by about -35 dB, and another channel's filter by far more. */
inline constexpr double filterToleranceDb = -30;

/** The energy of the difference, relative to that of the expected signal, which should begin at `offset`. */
double errorDb(const Samples& actual, const Samples& expected, std::size_t offset = 0);

/** A virtual device, and a driver that is connected to it. */
struct DriverRig
{
    /** With short sweeps and without noise, whatever the options say. */
    void startDevice(virtual_device::Options options, double speed = 20);

    virtual_device::Processor& processor() { return unit->processor; }
    tonvale_io::Device2& device() { return *session->getDevice(); }
    std::string lastError();

    tonvale_io::EResult start(std::vector<unsigned> outputs, tonvale_io::ICaptureCallback* callback = nullptr,
                              unsigned sampleRate = 48000);
    tonvale_io::EResult play(tonvale_io::Device::EStimulus kind, std::vector<unsigned> channels);
    tonvale_io::EResult load(unsigned slot, const std::string& document, ProgressLog* progress = nullptr);

    /** The slot's first set; null when there is none, or it has no filters. */
    tonvale_io::FilterSet* setIn(unsigned slot);

    juce::PropertySet settings;
    Recorder recorder;
    std::optional<virtual_device::VirtualDevice> unit;
    std::unique_ptr<DeviceSession> session;
};

/** What every driver does alike. Instantiate it with a DriverCase for each generation and topology of a protocol. */
class DriverTest : public testing::TestWithParam<DriverCase>, protected DriverRig
{
protected:
    static constexpr unsigned outputs = 6;

    void SetUp() override;
    void connect();
};

} // namespace test
