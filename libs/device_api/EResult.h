#pragma once

#include <cstdint>

namespace tonvale_io
{

/** The outcome of a device operation. Success is 0: compare with Result_kOk, never test a result as a bool. */
enum EResult : std::int32_t
{
    Result_kOk = 0,
    Result_kFailed = 1,
    Result_kOutOfMemory = 2,
    Result_kIndexOutOfRange = 3,
    Result_kParameterNull = 4,
    Result_kNotImplemented = 5,
    Result_kFileNotFound = 6,
    Result_kChannelOverlap = 7,
    Result_kParsingFailed = 8,
    Result_kTopologyNotSupported = 9,
    Result_kBufferTooSmall = 10,
    Result_kSamplerateNotSupported = 11,
    Result_kNoOfChannelsNotSupported = 12,
    Result_kNoErrors = 13
};

} // namespace tonvale_io
