#pragma once

#include "StreamCall.h"

#include "endpoint_protocol/LegacyStartStub.h"
#include "endpoint_protocol/grpc_exception.h"

namespace kio::client
{

namespace detail
{
/** Selects the stimulus gain among the queries by index. */
struct stimuli
{
};
} // namespace detail

/** Makes the calls to one endpoint. Each blocks its thread, and throws grpc_exception unless it ends with OK.
    Nothing is retried or logged. Any number of threads may call at once.
*/
class client
{
public:
    using Stub = LegacyStartStub::Stub;

    /** Fills a request; an empty one leaves it as it is. */
    template <typename Request>
    using Filler = std::type_identity_t<std::function<void(Request&)>>;

    /** Takes a fraction from 0 to 1, and answers true to cancel. */
    using ProgressFunction = std::function<bool(float)>;

    /** Connects with the first call. With a time-out of 0 or less, calls wait without limit. */
    client(const std::string& host, unsigned port, std::chrono::milliseconds callTimeout);

    /** Any unary call: `call_ep(&client::Stub::SetActiveSlot, [&](auto& index) { index.set_i(slot); })`. */
    template <typename Reply, typename Request, typename Owner>
    Reply call_ep(grpc::Status (Owner::*rpc)(grpc::ClientContext*, const Request&, Reply*),
                  Filler<Request> fill = {}) const
    {
        Request request;
        if (fill)
            fill(request);

        grpc::ClientContext context;
        prepare(context);
        Reply reply;
        if constexpr (std::is_same_v<Owner, LegacyStartStub>)
            throwIfFailed((*stub.*rpc)(&context, request, &reply));
        else
            throwIfFailed((stub->generated().*rpc)(&context, request, &reply));
        return reply;
    }

    /** For PinkNoiseInfo, LogSweepInfo, FIIRInfo and DRFIRInfo. */
    template <typename Reply>
    Reply call_ep_variant(int variant) const;

    /** For SpeakerInfo, and for StimuliGain with the tag detail::stimuli. */
    template <typename Reply, typename Tag = void>
    Reply call_ep_indexed(int index) const;

    endpoint::CellInfo getCellInfo(Filler<endpoint::CellIndex> fill) const;
    void beginFilterTransfer(Filler<endpoint::SlotInfo> fill) const;

    /** Follows the device for as long as it reports progress. A cancelled transfer throws with the code CANCELLED. */
    void endFilterTransfer(Filler<endpoint::Index> fill, const ProgressFunction& progress) const;

    /** For opening a stream: `streams().StartStreaming(call.context())`. */
    Stub& streams() const { return stub->generated(); }
    StreamCall newStreamCall() const;

    std::chrono::milliseconds getTimeout() const { return timeout; }

private:
    void prepare(grpc::ClientContext& context) const;

    const std::unique_ptr<LegacyStartStub> stub;
    const std::chrono::milliseconds timeout;
};

/** The filler of a request that is only an index. */
inline auto withIndex(unsigned index)
{
    return [index](endpoint::Index& request) { request.set_i(static_cast<int>(index)); };
}

} // namespace kio::client
