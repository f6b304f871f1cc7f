#pragma once

#include "EResult.h"

#include <string>
#include <string_view>

namespace tonvale_io
{

/** Copies a text into a caller's buffer and terminates it.

    A text that does not fit is cut between two UTF-8 characters and answers Result_kBufferTooSmall. A null buffer
    answers Result_kParameterNull.
*/
EResult writeText(std::string_view source, char* text, unsigned size);

/** A buffer for a device to write a text into, which can be read safely whatever the device leaves in it. */
class TextBuffer
{
public:
    explicit TextBuffer(unsigned capacity = 4095) : bytes(capacity, '\0') {}

    char* data() { return bytes.data(); }
    unsigned size() const { return static_cast<unsigned>(bytes.size()); }

    /** Always terminated. */
    const char* c_str() const { return bytes.c_str(); }

private:
    std::string bytes;
};

} // namespace tonvale_io
