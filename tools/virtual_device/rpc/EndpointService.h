/*
 * Declares the RPC service that turns a client's protobuf messages into operations on one
 * Processor. The description and filter calls hand the gate a function that does the work, and the
 * gate decides whether it runs and which status goes back. A filter upload spans several calls,
 * and what it has gathered stays in the transfer member between them. gRPC may run calls on
 * several threads at once, so whatever is kept from one call to the next needs a lock.
 */
#pragma once

#include "FilterTransfer.h"
#include "Gate.h"

#include "endpoint_protocol/endpoint.grpc.pb.h"

namespace virtual_device
{

namespace ep = kio::endpoint;

/** The calls of the RPC service, made on a Processor. Those that are not here answer UNIMPLEMENTED. */
class EndpointService final : public ep::EndpointDevice::Service
{
public:
    using Context = grpc::ServerContext;
    using Status = grpc::Status;
    using AudioStream = grpc::ServerReaderWriter<ep::AudioBuffers, ep::AudioBuffers>;

    /** The service cannot change the rate of its stream. */
    static constexpr int streamingRate = 48000;

    // The service and its transfer both keep a reference to the processor, which must therefore
    // outlive them.
    EndpointService(Processor& target, Gate answerGate)
        : processor(target), gate(std::move(answerGate)), transfer(target)
    {
    }

    // In DescriptionCalls.cpp
    Status GetDeviceInfo(Context*, const ep::Void*, ep::DeviceInfo*) override;
    Status GetMicFilter(Context*, const ep::Index*, ep::FIR*) override;
    Status GetSpeakerInfo(Context*, const ep::Index*, ep::SpeakerInfo*) override;
    Status GetSpeakerGainInfo(Context*, const ep::Void*, ep::GainInfo*) override;
    Status GetStimuliGainInfo(Context*, const ep::Void*, ep::GainInfo*) override;
    Status GetStimuliInfo(Context*, const ep::Void*, ep::StimuliInfo*) override;
    Status GetPinkNoiseInfo(Context*, const ep::Variant*, ep::PinkNoiseInfo*) override;
    Status GetLogSweepInfo(Context*, const ep::Variant*, ep::LogSweepInfo*) override;
    Status GetStreamingInfo(Context*, const ep::Void*, ep::StreamingInfo*) override;
    // Refuses a cell that checkCell does not know, so a client can probe with it which cells
    // exist.
    Status GetCellInfo(Context*, const ep::CellIndex*, ep::CellInfo*) override;
    Status GetFIIRInfo(Context*, const ep::Variant*, ep::FIIRInfo*) override;
    Status GetDRFIRInfo(Context*, const ep::Variant*, ep::DRFIRInfo*) override;

    // In AudioCalls.cpp
    Status GetSpeakerGain(Context*, const ep::Void*, ep::Gain*) override;
    Status SetSpeakerGain(Context*, const ep::Gain*, ep::Void*) override;
    Status GetStimuliGain(Context*, const ep::Index*, ep::StimuliGain*) override;
    Status SetStimuliGain(Context*, const ep::StimuliGain*, ep::Void*) override;
    Status PrepareStimuli(Context*, const ep::StimuliPrepare*, ep::Void*) override;
    Status StartStimuli(Context*, const ep::StimuliStart*, grpc::ServerWriter<ep::Progress>*) override;
    Status StopStimuli(Context*, const ep::Void*, ep::Void*) override;
    Status GetStimuliProgress(Context*, const ep::Void*, ep::Progress*) override;
    Status StartStreaming(Context*, AudioStream*) override;

    // In FilterCalls.cpp
    Status GetOperationMode(Context*, const ep::Void*, ep::OperationMode*) override;
    Status SetOperationMode(Context*, const ep::OperationMode*, ep::Void*) override;
    Status GetActiveSlot(Context*, const ep::Void*, ep::Index*) override;
    Status SetActiveSlot(Context*, const ep::Index*, ep::Void*) override;
    Status GetSlotInfo(Context*, const ep::Index*, ep::SlotInfo*) override;
    Status DeleteSlot(Context*, const ep::Index*, ep::Void*) override;
    // Starts an upload and drops one that was not ended; the slot itself keeps its filters until
    // EndFilterTransfer.
    Status BeginFilterTransfer(Context*, const ep::SlotInfo*, ep::Void*) override;
    Status SetTransferCell(Context*, const ep::CellIndex*, ep::Void*) override;
    Status SetInputGainDelay(Context*, const ep::GainDelay*, ep::Void*) override;
    Status SetCellFIIR(Context*, const ep::FIIR*, ep::Void*) override;
    Status SetCellDRFIR(Context*, const ep::DRFIR*, ep::Void*) override;
    // The only filter call that streams its answer: one progress message before the commit and one
    // after it has succeeded.
    Status EndFilterTransfer(Context*, const ep::Index*, grpc::ServerWriter<ep::Progress>*) override;

private:
    bool isOld() const { return processor.options.protocol == Protocol::oldRpc; }
    // Returned without passing the gate, so neither a fault nor the hook acts on such a call.
    static Status unimplemented() { return {grpc::UNIMPLEMENTED, ""}; }

    // Throws a grpc::Status, so call it only inside a function that the gate runs.
    void checkCell(const ep::CellIndex& cell) const;
    int playPrepared(const Context& context);
    Status followPlayback(int number, Context* context, const ep::StimuliStart* request,
                          grpc::ServerWriter<ep::Progress>& writer);

    Processor& processor;
    const Gate gate;
    // There is one transfer for the whole service, not one per client, so a second client that
    // begins an upload replaces the first one's.
    FilterTransfer transfer;
    std::mutex preparedMutex;
    ep::StimuliPrepare prepared;
};

} // namespace virtual_device
