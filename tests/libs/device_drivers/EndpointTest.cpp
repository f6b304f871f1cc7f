/*
 * Runs the common driver tests on two kinds of endpoint and adds tests for what only this protocol
 * has. EndpointTest passes the device a hook that sees each call's finished reply; alter() changes
 * such a reply, and fail() replaces it with an error status. Hooks work on the content of single
 * calls, while injected faults refuse, stall or garble whole steps. Hooks that affect the
 * description are set before connect(), as the driver reads it on opening.
 */
#include "DriverSuite.h"

#include "device_api/NativeException.h"
#include "device_drivers/endpoint/EndpointSession.h"
#include "endpoint_protocol/endpoint.pb.h"

#include <grpcpp/support/status.h>

#include <future>

namespace test
{
namespace
{

using namespace kio::endpoint;
using google::protobuf::Message;
using testing::HasSubstr;
using tonvale_io::Device;
using virtual_device::Protocol;
using virtual_device::Topology;

std::unique_ptr<DeviceSession> open(unsigned port, const juce::PropertySet& settings)
{
    return openEndpointDeviceSession("127.0.0.1", port, settings);
}

void shortenTimeouts(juce::PropertySet& settings)
{
    // Passing the value through slowedDown() lets the limit follow the speed of the build or
    // machine.
    constexpr std::chrono::milliseconds callTimeout{200};
    device_settings::callTimeoutMs.set(static_cast<int>(slowedDown(callTimeout).count()), settings);
}

// The last number of the second case is its filterLatency: the dual-rate topology answers 298
// samples later than the filter asks, which the comparison skips. The first case keeps the default
// of 0.
INSTANTIATE_TEST_SUITE_P(Endpoint, DriverTest,
                         testing::Values(DriverCase{"Fiir", {}, open, shortenTimeouts},
                                         DriverCase{"OldDualRate",
                                                    {.protocol = Protocol::oldRpc, .topology = Topology::drfir},
                                                    open,
                                                    shortenTimeouts,
                                                    298}),
                         testing::PrintToStringParamName());

/** An endpoint whose answers a test can alter. */
class EndpointTest : public testing::Test, protected DriverRig
{
protected:
    ~EndpointTest() override
    {
        // The device calls the hook on its own threads, and the hook uses the mutex and the map of
        // this class. These are destroyed before the base class with its unit, so the unit has to
        // end here, after the session that talks to it.
        session.reset();
        unit.reset();
    }

    void startEndpoint(virtual_device::Options options = {})
    {
        options.rpcHook = [this](const std::string& call, const Message& request, Message& reply)
        {
            const std::scoped_lock lock(mutex);
            // A function returns a gRPC status code, and 0 lets the call succeed. It runs under
            // the lock, so it must not call hook() itself, which would wait for the same mutex.
            return hooks.contains(call) ? hooks[call](request, reply) : 0;
        };
        startDevice(options);
    }

    void connect(virtual_device::Options options = {})
    {
        startEndpoint(std::move(options));
        session = open(unit->port(), settings);
        ASSERT_NE(session, nullptr);
    }

    /** A busy machine may miss a short time-out, so this tries until it is open. */
    void connectImpatiently()
    {
        startEndpoint();
        shortenTimeouts(settings);
        ASSERT_TRUE(runUntil([&] { return (session = open(unit->port(), settings)) != nullptr; }));
    }

    void hook(const std::string& call, std::function<int(const Message&, Message&)> function)
    {
        // The device may be serving calls while a test replaces a function. A call has one
        // function at a time, so a later alter() or fail() takes the place of an earlier one.
        const std::scoped_lock lock(mutex);
        hooks[call] = std::move(function);
    }

    template <typename Reply>
    void alter(const std::string& call, std::function<void(Reply&)> change)
    {
        hook(call,
             [=](const Message&, Message& reply)
             {
                 // If the reply type does not belong to the named call, the cast throws instead of
                 // changing the wrong message.
                 change(dynamic_cast<Reply&>(reply));
                 return 0;
             });
    }

    void fail(const std::string& call, int code)
    {
        hook(call, [=](const Message&, Message&) { return code; });
    }

private:
    std::mutex mutex;
    std::map<std::string, std::function<int(const Message&, Message&)>> hooks;
};

TEST_F(EndpointTest, NamesAreJsonOfWhatTheDeviceAnswers)
{
    // The two taps and the rate have to turn up under "mic_filter" in the name below.
    alter<FIR>("GetMicFilter",
               [](auto& filter)
               {
                   filter.mutable_info()->set_samplerate(48000);
                   filter.add_fir_taps(0.5f);
                   filter.add_fir_taps(-0.25f);
               });
    ASSERT_NO_FATAL_FAILURE(connect({.protocol = Protocol::oldRpc, .outputs = 6}));
    EXPECT_STREQ(device().getName(), R"({"manufacturer": "Kavri", "name": "Virtual device", "model_name": "Virtual", )"
                                     R"("system_name": "Virtual room", "skip_post_rec_delay": true, )"
                                     R"("mic_filter": {"fs": 48000.0, "fir_taps": [0.5, -0.25]}, )"
                                     R"("volume_step_size": 0.00625, "attenuation_step_size": 0.5})");

    tonvale_io::TextBuffer text;
    device().getOutputChannelName(3, text.data(), text.size());
    EXPECT_STREQ(text.c_str(), R"({"name": "Subwoofer", "subwoofer": true, "group_id": 3})");
}

TEST_F(EndpointTest, OpensWithoutWhatIsOptionalOrUnusable)
{
    // Calls that are not implemented and values that make no sense, such as NaN or negative sizes,
    // only take away the feature they describe. The device still opens, without volume, capture or
    // slots, and no error is left behind.
    fail("GetSpeakerGainInfo", grpc::UNIMPLEMENTED);
    fail("GetSpeakerGain", grpc::UNIMPLEMENTED);
    alter<GainInfo>("GetStimuliGainInfo", [](auto& info) { info.set_min_value(NAN); });
    alter<FIR>("GetMicFilter", [](auto& filter) { filter.add_fir_taps(INFINITY); });
    alter<StreamingInfo>("GetStreamingInfo", [](auto& info) { info.set_buffer_size(-1); });
    alter<DeviceInfo>("GetDeviceInfo", [](auto& info) { info.set_num_filter_slots(-1); });
    alter<PinkNoiseInfo>("GetPinkNoiseInfo", [](auto& info) { info.set_samplerate(-48000); });
    alter<LogSweepInfo>("GetLogSweepInfo", [](auto& info) { info.set_samplerate(NAN); });
    ASSERT_NO_FATAL_FAILURE(connect());

    // The name ends right after the system name, so the unusable microphone filter and the step
    // sizes are left out.
    EXPECT_THAT(device().getName(), testing::EndsWith(R"("system_name": "Virtual room"})"));
    EXPECT_EQ(device().getCapabilities(), Device::Capability_kNetwork);
    EXPECT_EQ(device().getNumSlots(), 0u);
    EXPECT_EQ(device().getDefaultSampleRate(), 0u);
    EXPECT_EQ(device().getMaxChannelAttenuation(), 0);
    EXPECT_EQ(device().getMasterVolume(nullptr, 0), -1);
    EXPECT_EQ(lastError(), "");
}

TEST_F(EndpointTest, NonsenseIsNotTakenForAnAnswer)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    for (const auto step : {Step::getVolume, Step::getAttenuation, Step::getActiveSlot})
        unit->faults.inject(step, Fault::nonsense);
    alter<FIIRInfo>("GetFIIRInfo", [](auto& info) { info.set_num_fir_taps(-4); });
    alter<LogSweepInfo>("GetLogSweepInfo", [](auto& info) { info.set_length(-1); });

    tonvale_io::TextBuffer text;
    // Each entry makes one call and compares it with that call's failure value. For
    // getActiveSlot() this is 0, which is also a valid slot, so only the error text tells the two
    // apart.
    const std::function<bool()> refusals[] = {
        [&] { return device().getMasterVolume(nullptr, 0) == -1; },
        [&] { return device().getChannelAttenuation(0) == -1; }, [&] { return device().getActiveSlot() == 0; },
        [&] { return device().getTopologyInformation("FIIR", 48000, text.data(), text.size()) == Result_kFailed; },
        [&] { return device().queryStimulus(Device::Stimulus_kSineLogSweep, 48000, nullptr, 0) == Result_kFailed; }};
    for (const auto& isRefused : refusals)
    {
        EXPECT_TRUE(isRefused());
        // Reading the error clears it, so each turn proves that its own call has set one.
        EXPECT_THAT(lastError(), HasSubstr("invalid"));
    }
}

TEST_F(EndpointTest, DescribesItsStimuli)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    // At 44100 the length of 22050 samples is the half second that startDevice() sets, and the
    // silence is 0.75 seconds. The sweep ends at half the sample rate.
    const auto sweep = "StartFreq=10;EndFreq=22050;Length=22050;Silence=33075;Periods=1;FadeOutTailHz=300";
    const std::tuple<int, unsigned, tonvale_io::EResult, const char*> cases[] = {
        {0, 44100, Result_kOk, sweep},
        {2, 44100, Result_kOk, sweep},
        {1, 96000, Result_kOk, "Length=262144"},
        {0, 88200, Result_kSamplerateNotSupported, ""},
        {3, 48000, Result_kNotImplemented, ""}};
    for (const auto& [kind, rate, result, description] : cases)
    {
        tonvale_io::TextBuffer text;
        EXPECT_EQ(device().queryStimulus(Device::EStimulus(kind), rate, text.data(), text.size()), result);
        EXPECT_STREQ(text.c_str(), description);
    }

    // The stimulus takes its rate from start(), and without one there is none that could be
    // supported.
    EXPECT_EQ(play(Device::Stimulus_kNoise, {0}), Result_kSamplerateNotSupported) << "before any start";
    EXPECT_EQ(start({0}, &recorder, 44100), Result_kSamplerateNotSupported) << "not the stream's rate";
}

TEST_F(EndpointTest, MicrophonesAreSummedWithinTheBufferSize)
{
    alter<StreamingInfo>("GetStreamingInfo", [](auto& info) { info.set_buffer_size(3); });
    alter<AudioBuffers>("AudioBuffers",
                        [](auto& audio)
                        {
                            audio.Clear();
                            // One microphone delivers a single sample of 1 and the other 5000
                            // samples of 0.5. The sum is 1.5, 0.5, 0.5 and is cut at the announced
                            // size of 3, with the missing samples of the shorter buffer taken as
                            // 0.
                            audio.add_buffers()->add_samples(1);
                            audio.add_buffers()->mutable_samples()->Resize(5000, 0.5f);
                        });
    ASSERT_NO_FATAL_FAILURE(connect());

    ASSERT_EQ(start({0}, &recorder), Result_kOk);
    // Two blocks are awaited, so the pattern must start again with the second and not run on with
    // the rest of the 5000 samples.
    ASSERT_TRUE(runUntil([&] { return recorder.samples().size() >= 6; }));
    auto samples = recorder.samples();
    samples.resize(6);
    EXPECT_THAT(samples, testing::ElementsAre(1.5, 0.5, 0.5, 1.5, 0.5, 0.5));
}

TEST_F(EndpointTest, ASilentDeviceHoldsUpNoStop)
{
    startEndpoint();
    device_settings::callTimeoutMs.set(0, settings);
    session = open(unit->port(), settings);
    unit->faults.inject(Step::audio, Fault::stall);
    unit->faults.inject(Step::stimulusState, Fault::stall);

    // With the audio stalled, start() keeps waiting, so it runs on another thread while this one
    // goes on to play and stop.
    auto starting = std::async(std::launch::async, [&] { return start({0}, &recorder); });
    ASSERT_TRUE(runUntil([&] { return unit->faults.count(Step::audio) > 0; }));
    EXPECT_EQ(play(Device::Stimulus_kNoise, {0}), Result_kOk);
    EXPECT_TRUE(runUntil([&] { return unit->faults.count(Step::stimulusState) > 0; }));

    device().stop();
    // stop() has to end the waiting start(), which then reports a failure; otherwise get() would
    // hang here.
    EXPECT_EQ(starting.get(), Result_kFailed);
    // Filtering is switched off behind the driver's back, to show that closing the session
    // switches it on again even with calls still stalled.
    processor().setFiltering(false);
    session.reset();
    EXPECT_TRUE(processor().isFiltering());
}

TEST_F(EndpointTest, AStimulusThatBreaksOffLeavesAnError)
{
    for (const auto protocol : {Protocol::rpc, Protocol::oldRpc})
        for (const auto fault : {Fault::refuse, Fault::nonsense, Fault::disconnect})
        {
            ASSERT_NO_FATAL_FAILURE(connect({.protocol = protocol}));
            // The first state report passes and the next one fails, so the stimulus breaks off
            // after it has begun.
            unit->faults.inject(Step::stimulusState, fault, 1);
            ASSERT_EQ(start({0}), Result_kOk);
            // With 3600 turns the stimulus can't end by itself, so only the fault can stop it.
            ASSERT_EQ(play(Device::Stimulus_kNoise, std::vector<unsigned>(3600, 0)), Result_kOk);
            EXPECT_TRUE(runUntil([&] { return !device().isStimulusPlaying(); }));
            EXPECT_NE(lastError(), "") << int(fault);
        }
}

TEST_F(EndpointTest, StreamsThatFallSilentEndWithAnError)
{
    ASSERT_NO_FATAL_FAILURE(connectImpatiently());
    unit->faults.inject(Step::endLoad, Fault::stall);
    // The short time-out may end a load at an earlier step on a busy machine. The load is
    // therefore repeated until it has reached the stalled last step.
    const auto stallsAtTheEnd = [&]
    { return load(0, filterDocument(1)) == Result_kFailed && unit->faults.count(Step::endLoad) > 0; };
    EXPECT_TRUE(runUntil(stallsAtTheEnd));
    EXPECT_EQ(lastError(), "The device has stopped answering");
}

TEST_F(EndpointTest, SlotsAreReadAllOrNothing)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    processor().setSlot(3, {"Last", "Live", {{0, {}}}});
    // Two reads pass and the third is refused once. Slot 0 has been read by then, but the whole
    // query fails all the same.
    unit->faults.inject(Step::readSlot, Fault::refuse, 2, 1);
    EXPECT_THROW(setIn(0), NativeException);

    ASSERT_NE(setIn(3), nullptr);
    EXPECT_STREQ(setIn(3)->getTechnology(), "Live");
    // The failed attempt took 3 reads and the next one starts again with all 4 slots. The second
    // setIn(3) adds none, so a complete result is kept.
    EXPECT_EQ(unit->faults.count(Step::readSlot), 3 + 4);
}

TEST_F(EndpointTest, AFilterIsSentAtTheRoundedRateWithoutUnknownFields)
{
    alter<FIIRInfo>("GetFIIRInfo",
                    [](auto& info)
                    {
                        // The device now reports 47999.6, while the document has filters for
                        // 48000. The driver must round the rate to find them.
                        info.set_samplerate(info.samplerate() - 0.4f);
                        // Field 99 is unknown to the message type, and protobuf would keep it when
                        // the info is copied into the request. The hook below refuses a request
                        // that still carries it.
                        info.GetReflection()->MutableUnknownFields(&info)->AddVarint(99, 1);
                    });
    hook("SetCellFIIR",
         [](const Message& request, Message&)
         {
             const auto& info = dynamic_cast<const FIIR&>(request).info();
             return info.GetReflection()->GetUnknownFields(info).empty() ? grpc::OK : grpc::INVALID_ARGUMENT;
         });
    ASSERT_NO_FATAL_FAILURE(connect());

    ASSERT_EQ(load(0, filterDocument(1)), Result_kOk) << lastError();
    EXPECT_LT(errorDb(processor().getSlot(0).response(0, 48000), expectedResponse(0, 48000)), -90);

    // The document has no filters for 88200. The load must fail before any filter is sent, so the
    // count of sent filters stays the same.
    alter<FIIRInfo>("GetFIIRInfo", [](auto& info) { info.set_samplerate(88200); });
    const int filtersSent = unit->faults.count(Step::loadData);
    EXPECT_EQ(load(1, filterDocument(1)), Result_kFailed) << "the set has no such rate";
    EXPECT_EQ(unit->faults.count(Step::loadData), filtersSent);
}

TEST_F(EndpointTest, ThePartnersDevicesHaveTwoCascadesUnlessTheySayOtherwise)
{
    alter<DeviceInfo>("GetDeviceInfo", [](auto& info) { info.set_manufacturer("BreVanto"); });
    // A cascade number of 0 says nothing, and for this manufacturer the driver then has to assume
    // two, which is what the virtual device is built with here.
    alter<DRFIRInfo>("GetDRFIRInfo", [](auto& info) { info.set_cascade_number(0); });
    ASSERT_NO_FATAL_FAILURE(connect({.topology = Topology::drfir, .cascades = 2}));

    ASSERT_EQ(load(0, filterDocument(1)), Result_kOk) << lastError();
    // The 370 samples are the latency of this topology with two cascades, skipped like
    // filterLatency in the common tests.
    EXPECT_LT(errorDb(processor().getSlot(0).response(0, 48000), expectedResponse(0, 48000), 370), filterToleranceDb);
}

TEST_F(EndpointTest, CellsThatCannotBeServedFailTheLoad)
{
    ASSERT_NO_FATAL_FAILURE(connect({.topology = Topology::drfir}));
    // A load that does not fail with kFailed gives an empty text, which none of the expectations
    // below accepts.
    const auto failure = [&] { return load(0, filterDocument(1)) == Result_kFailed ? lastError() : ""; };

    alter<DRFIRInfo>("GetDRFIRInfo", [](auto& info) { info.set_cascade_number(3); });
    EXPECT_EQ(failure(), "invalid no of cascades (3)");
    alter<DRFIRInfo>("GetDRFIRInfo", [](auto& info) { info.set_num_fir_taps_lo(-1); });
    EXPECT_NE(failure(), "");

    for (const auto& [type, text] : {std::pair{FIR_FILTER, "FIR transfer not implemented"},
                                     {IIR_FILTER, "IIR transfer not implemented"},
                                     {PARAMETRIC_IIR_FILTER, "filter type download not implemented"}})
    {
        // The type is copied into the function, because the hook stays in place after this turn of
        // the loop.
        alter<CellInfo>("GetCellInfo", [type = type](auto& cell) { cell.set_filter_type(type); });
        EXPECT_EQ(failure(), text);
    }

    fail("GetCellInfo", grpc::NOT_FOUND);
    // The status carries no message of its own, so the name of its code becomes the error text.
    EXPECT_EQ(failure(), "NOT_FOUND");
    // All of these loads must fail while the cells are being examined, before any filter data or
    // the final step is sent.
    EXPECT_EQ(unit->faults.count(Step::loadData) + unit->faults.count(Step::endLoad), 0);
}

TEST_F(EndpointTest, ALoadIsCancelledWhileTheDeviceCommits)
{
    ASSERT_NO_FATAL_FAILURE(connect());
    unit->faults.inject(Step::endLoad, Fault::stall);
    ProgressLog progress;
    // The reports 0, 0 and 0.05 are below 0.5 and let the load go on; 0.55 is the first that
    // setProgress() answers with false. The final step is stalled, so the load can't simply
    // finish, and no report may follow the cancelled one.
    progress.cancelFrom = 0.5f;

    EXPECT_EQ(load(0, filterDocument(2), &progress), Result_kFailed);
    EXPECT_EQ(lastError(), "interrupted");
    EXPECT_THAT(progress.fractions, testing::Pointwise(testing::FloatEq(), {0.0f, 0.0f, 0.05f, 0.55f}));
}

} // namespace
} // namespace test
