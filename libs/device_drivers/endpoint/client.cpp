/*
 * Opens the channel to one endpoint and makes its calls: unary ones with a deadline from prepare,
 * streams under a StreamCall that limits silence instead. The helpers by variant or index choose
 * the call from the type of the reply. Filling a slot takes a beginFilterTransfer before the
 * endFilterTransfer that follows the device's progress.
 */
#include "client.h"

#include <grpcpp/create_channel.h>

namespace kio::client
{
namespace
{

using namespace endpoint;

/** Generous, since a device may well be silent while it writes its flash memory. */
constexpr int timeoutsOfStreamSilence = 15;

std::shared_ptr<grpc::Channel> openChannel(const std::string& host, unsigned port)
{
    grpc::ChannelArguments arguments;
    // gRPC would otherwise follow the proxy settings of the environment, even for a device on the
    // local network.
    arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);

    // With the scheme spelled out, a host called "unix" is not taken for one.
    return grpc::CreateCustomChannel("dns:///" + host + ":" + std::to_string(port), grpc::InsecureChannelCredentials(),
                                     arguments);
}

// Maps a reply type to the call that returns it. A type without a specialization gets nullptr,
// from which call_ep cannot deduce its types, so misuse fails to compile.
template <typename Reply>
constexpr auto rpcAnswering = nullptr;
template <>
constexpr auto rpcAnswering<PinkNoiseInfo> = &client::Stub::GetPinkNoiseInfo;
template <>
constexpr auto rpcAnswering<LogSweepInfo> = &client::Stub::GetLogSweepInfo;
template <>
constexpr auto rpcAnswering<FIIRInfo> = &client::Stub::GetFIIRInfo;
template <>
constexpr auto rpcAnswering<DRFIRInfo> = &client::Stub::GetDRFIRInfo;
template <>
constexpr auto rpcAnswering<SpeakerInfo> = &client::Stub::GetSpeakerInfo;
template <>
constexpr auto rpcAnswering<StimuliGain> = &client::Stub::GetStimuliGain;

} // namespace

client::client(const std::string& host, unsigned port, std::chrono::milliseconds callTimeout)
    : stub(std::make_unique<LegacyStartStub>(openChannel(host, port))), timeout(callTimeout)
{
}

void client::prepare(grpc::ClientContext& context) const
{
    // Makes a call to an unreachable device fail at once instead of queuing until the deadline.
    context.set_wait_for_ready(false);
    if (timeout.count() > 0)
        context.set_deadline(
            gpr_time_add(gpr_now(GPR_CLOCK_MONOTONIC), gpr_time_from_millis(timeout.count(), GPR_TIMESPAN)));
}

StreamCall client::newStreamCall() const
{
    // A time-out of 2 s allows 30 s of silence. One of 0 stays 0, for which StreamCall starts no
    // watchdog.
    return StreamCall(timeout * timeoutsOfStreamSilence);
}

template <typename Reply>
Reply client::call_ep_variant(int variant) const
{
    return call_ep(rpcAnswering<Reply>, [=](Variant& request) { request.set_v(variant); });
}

// The tag has no effect on the call; it only makes the caller spell out which kind of index is
// meant.
template <typename Reply, typename Tag>
Reply client::call_ep_indexed(int index) const
{
    return call_ep(rpcAnswering<Reply>, withIndex(index));
}

// The template bodies are in this source file, so other files can link only against the
// instantiations listed here. A new reply type needs a line here and an rpcAnswering entry.
template PinkNoiseInfo client::call_ep_variant(int) const;
template LogSweepInfo client::call_ep_variant(int) const;
template FIIRInfo client::call_ep_variant(int) const;
template DRFIRInfo client::call_ep_variant(int) const;
template SpeakerInfo client::call_ep_indexed<SpeakerInfo, void>(int) const;
template StimuliGain client::call_ep_indexed<StimuliGain, detail::stimuli>(int) const;

CellInfo client::getCellInfo(Filler<CellIndex> fill) const
{
    return call_ep(&Stub::GetCellInfo, std::move(fill));
}

void client::beginFilterTransfer(Filler<SlotInfo> fill) const
{
    call_ep(&Stub::BeginFilterTransfer, std::move(fill));
}

void client::endFilterTransfer(Filler<Index> fill, const ProgressFunction& progress) const
{
    Index request;
    if (fill)
        fill(request);

    auto call = newStreamCall();
    const auto reader = streams().EndFilterTransfer(call.context(), request);
    // After a cancel no further report is read, but Finish is still called to get the final
    // status.
    for (Progress report; !call.isCancelled() && reader->Read(&report);)
    {
        call.heard();
        // A report without a finite number still counts as a sign of life, but is not passed on.
        // Others are clamped, so 1.2 arrives as 1.
        if (progress && std::isfinite(report.progress()) && progress(std::clamp(report.progress(), 0.0f, 1.0f)))
            call.cancel();
    }
    call.check(reader->Finish());
}

} // namespace kio::client
