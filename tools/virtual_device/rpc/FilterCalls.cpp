/*
 * Answers the calls that switch filtering, choose and inspect slots, and load filters into a slot.
 * Switching and slot calls go straight to the processor, while an upload goes through the
 * FilterTransfer, which hands over its data only at the end. A client begins a transfer, selects a
 * cell, sends that cell's filter for each rate, and ends with the same slot number. Gain and delay
 * may come at any point between begin and end.
 */
#include "EndpointService.h"

namespace virtual_device
{

using namespace ep;

grpc::Status EndpointService::GetOperationMode(Context* context, const Void* request, OperationMode* reply)
{
    // The processor has one switch for all its filtering, so the three fields of the reply always
    // agree.
    const auto answer = [&]
    {
        const bool enabled = processor.isFiltering();
        reply->set_gain_enabled(enabled);
        reply->set_delay_enabled(enabled);
        reply->set_filtering_enabled(enabled);
    };
    return gate.pass({__func__, Step::getFiltering, context, request, reply}, answer);
}

grpc::Status EndpointService::SetOperationMode(Context* context, const OperationMode* request, Void* reply)
{
    // Only the filtering field counts; the gain and delay fields of the request are ignored.
    const auto answer = [&] { processor.setFiltering(request->filtering_enabled()); };
    return gate.pass({__func__, Step::setFiltering, context, request, reply}, answer);
}

grpc::Status EndpointService::GetActiveSlot(Context* context, const Void* request, Index* reply)
{
    const auto answer = [&] { reply->set_i(static_cast<int>(processor.getActiveSlot())); };
    return gate.pass({__func__, Step::getActiveSlot, context, request, reply}, answer);
}

grpc::Status EndpointService::SetActiveSlot(Context* context, const Index* request, Void* reply)
{
    const auto answer = [&] { processor.setActiveSlot(request->i()); };
    return gate.pass({__func__, Step::setActiveSlot, context, request, reply}, answer);
}

grpc::Status EndpointService::GetSlotInfo(Context* context, const Index* request, SlotInfo* reply)
{
    const auto answer = [&]
    {
        const auto slot = processor.getSlot(request->i());
        reply->set_slot_index(request->i());
        reply->set_name(slot.name);
        reply->set_filter_type_name(slot.technology);
        reply->set_num_inputs(static_cast<int>(slot.filters.size()));
    };
    return gate.pass({__func__, Step::readSlot, context, request, reply}, answer);
}

grpc::Status EndpointService::DeleteSlot(Context* context, const Index* request, Void* reply)
{
    // This comes before the gate, so that in the old protocol the call looks like one that was
    // never implemented, even when a fault is due.
    if (isOld())
        return unimplemented();

    // Deleting is storing an empty slot, which has no name and no filters.
    const auto answer = [&] { processor.setSlot(request->i(), {}); };
    return gate.pass({__func__, Step::discard, context, request, reply}, answer);
}

grpc::Status EndpointService::BeginFilterTransfer(Context* context, const SlotInfo* request, Void* reply)
{
    // An upload that announces no inputs empties the slot once it is ended, so it counts as a
    // discard and not as a load.
    const auto step = request->num_inputs() == 0 ? Step::discard : Step::beginLoad;
    return gate.pass({__func__, step, context, request, reply}, [&] { transfer.begin(*request); });
}

grpc::Status EndpointService::SetTransferCell(Context* context, const CellIndex* request, Void* reply)
{
    const auto answer = [&]
    {
        // The cell must exist on the device before the transfer checks that its input was
        // announced.
        checkCell(*request);
        transfer.selectCell(*request);
    };
    return gate.pass({__func__, Step::loadChannel, context, request, reply}, answer);
}

grpc::Status EndpointService::SetInputGainDelay(Context* context, const GainDelay* request, Void* reply)
{
    // The request carries its own input index, so it neither needs a selected cell nor changes the
    // selection.
    const auto answer = [&] { transfer.setGainDelay(*request); };
    return gate.pass({__func__, Step::loadChannel, context, request, reply}, answer);
}

grpc::Status EndpointService::SetCellFIIR(Context* context, const FIIR* request, Void* reply)
{
    const auto answer = [&] { transfer.setFilter(*request); };
    return gate.pass({__func__, Step::loadData, context, request, reply}, answer);
}

grpc::Status EndpointService::SetCellDRFIR(Context* context, const DRFIR* request, Void* reply)
{
    const auto answer = [&] { transfer.setFilter(*request); };
    return gate.pass({__func__, Step::loadData, context, request, reply}, answer);
}

grpc::Status EndpointService::EndFilterTransfer(Context* context, const Index* request,
                                                grpc::ServerWriter<Progress>* writer)
{
    Progress report;
    report.set_progress(0.5f);
    writer->Write(report);

    // The answers of this call go through the writer, but the gate needs a reply message for its
    // faults and its hook, so it gets this one.
    Void nothing;
    auto status =
        gate.pass({__func__, Step::endLoad, context, request, &nothing}, [&] { transfer.commit(request->i()); });
    report.set_progress(1);
    // After a refusal the client has seen only the half-way report, and the status tells it why.
    if (status.ok())
        writer->Write(report);
    return status;
}

} // namespace virtual_device
