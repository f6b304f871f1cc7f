/*
 * Tests the client side of the endpoint protocol against a gRPC server inside the process. One
 * test sends the old unary start through a stub that uses the path of the newer streaming call,
 * and shows that both forms reach the same handler. The other checks how a failed status becomes
 * an exception with a readable text.
 */
#include "endpoint_protocol/LegacyStartStub.h"
#include "endpoint_protocol/grpc_exception.h"

#include <gmock/gmock.h>
#include <grpcpp/grpcpp.h>

#include <atomic>

namespace
{

using namespace kio::client;
using namespace kio::endpoint;

/** Answers StartStimuli with a single message, which on the wire is also a unary reply. */
struct StartOnlyDevice : EndpointDevice::Service
{
    grpc::Status StartStimuli(grpc::ServerContext*, const StimuliStart* request,
                              grpc::ServerWriter<Progress>* writer) override
    {
        // Handlers run on a thread of the server, while the test reads this value from its own;
        // hence the atomic.
        startTime = request->start_time();
        Progress progress;
        progress.set_progress(1.0f);
        writer->Write(progress);
        return grpc::Status::OK;
    }

    std::atomic<std::uint64_t> startTime = 0;
};

TEST(LegacyStartStub, SendsBothFormsOfStartOnThePathOfStartStimuli)
{
    StartOnlyDevice device;
    int port = 0;
    // Port 0 lets the system choose. The number is written to port by BuildAndStart, so the
    // channel has to be created afterwards.
    const auto server = grpc::ServerBuilder()
                            .AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port)
                            .RegisterService(&device)
                            .BuildAndStart();
    LegacyStartStub stub(grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials()));

    StimuliStart request;
    request.set_start_time(7);
    Void reply;
    // A ClientContext serves a single call and must not be reused, so there is one for each.
    grpc::ClientContext unary, streaming, unknownPath;
    // The device replies with a Progress, which is read here as a Void. That parses because
    // protobuf accepts fields it does not know.
    EXPECT_NO_THROW(throwIfFailed(stub.StartStimuliOld(&unary, request, &reply)));
    EXPECT_EQ(device.startTime, 7u);

    Progress progress;
    const auto reader = stub.generated().StartStimuli(&streaming, request);
    EXPECT_TRUE(reader->Read(&progress));
    EXPECT_EQ(progress.progress(), 1.0f);
    EXPECT_TRUE(reader->Finish().ok());

    // The generated stub sends the old call to a path of its own, which this device does not
    // implement.
    const auto refusal = stub.generated().StartStimuliOld(&unknownPath, request, &reply);
    EXPECT_THAT([&] { throwIfFailed(refusal); },
                testing::Throws<grpc_exception>(testing::Field(&grpc_exception::code, grpc::UNIMPLEMENTED)));
}

TEST(GrpcException, PrefersTheMessageToTheNameOfTheCode)
{
    // A message wins over the name of the code. Code 0 and the unknown code 17 have no name, so
    // their text is empty, while -1 yields DO_NOT_USE.
    const std::tuple<int, const char*, const char*> cases[] = {
        {14, "", "UNAVAILABLE"}, {14, "no route", "no route"}, {-1, "", "DO_NOT_USE"}, {0, "", ""}, {17, "", ""}};

    for (const auto& [code, message, text] : cases)
    {
        const grpc_exception error({static_cast<grpc::StatusCode>(code), message});
        EXPECT_STREQ(error.what(), text);
        // The number is kept as it came, even if it is not a known code.
        EXPECT_EQ(error.code, code);
    }
}

} // namespace
