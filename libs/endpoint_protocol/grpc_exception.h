#pragma once

#include <grpcpp/support/status.h>

#include <cstdint>
#include <stdexcept>

namespace kio::client
{

/** A call that did not end with OK. The text is the status's message or, when it has none, the name of its code. */
class grpc_exception : public std::runtime_error
{
public:
    explicit grpc_exception(const grpc::Status& status);

    /** A grpc::StatusCode, or whatever else the device sent. */
    std::int32_t code;
};

/** Throws grpc_exception unless the status is OK. */
void throwIfFailed(const grpc::Status& status);

} // namespace kio::client
