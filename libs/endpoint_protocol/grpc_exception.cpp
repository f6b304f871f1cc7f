/*
 * Turns a gRPC status that is not OK into a C++ exception, so that a caller needs one check after
 * each call. The text is chosen while the exception is built, and the numeric code is kept beside
 * it for callers that decide by it.
 */
#include "grpc_exception.h"

#include <utility>

namespace kio::client
{
namespace
{

// OK is left out because throwIfFailed does not throw for it.
constexpr std::pair<grpc::StatusCode, const char*> codeNames[] = {
    {grpc::CANCELLED, "CANCELLED"},
    {grpc::UNKNOWN, "UNKNOWN"},
    {grpc::INVALID_ARGUMENT, "INVALID_ARGUMENT"},
    {grpc::DEADLINE_EXCEEDED, "DEADLINE_EXCEEDED"},
    {grpc::NOT_FOUND, "NOT_FOUND"},
    {grpc::ALREADY_EXISTS, "ALREADY_EXISTS"},
    {grpc::PERMISSION_DENIED, "PERMISSION_DENIED"},
    {grpc::RESOURCE_EXHAUSTED, "RESOURCE_EXHAUSTED"},
    {grpc::FAILED_PRECONDITION, "FAILED_PRECONDITION"},
    {grpc::ABORTED, "ABORTED"},
    {grpc::OUT_OF_RANGE, "OUT_OF_RANGE"},
    {grpc::UNIMPLEMENTED, "UNIMPLEMENTED"},
    {grpc::INTERNAL, "INTERNAL"},
    {grpc::UNAVAILABLE, "UNAVAILABLE"},
    {grpc::DATA_LOSS, "DATA_LOSS"},
    {grpc::UNAUTHENTICATED, "UNAUTHENTICATED"},
    {grpc::DO_NOT_USE, "DO_NOT_USE"},
};

std::string describe(const grpc::Status& status)
{
    if (!status.error_message().empty())
        return status.error_message();

    for (const auto& [code, name] : codeNames)
        if (code == status.error_code())
            return name;
    // A number outside the table, such as 42, gives an empty text; only `code` then tells what
    // arrived.
    return {};
}

} // namespace

grpc_exception::grpc_exception(const grpc::Status& status)
    : std::runtime_error(describe(status)), code(status.error_code())
{
}

void throwIfFailed(const grpc::Status& status)
{
    if (!status.ok())
        throw grpc_exception(status);
}

} // namespace kio::client
