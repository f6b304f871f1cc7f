/*
 * Copies text into buffers of fixed size without splitting a UTF-8 character.
 */
#include "TextBuffer.h"

#include <algorithm>

namespace tonvale_io
{

namespace
{

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

EResult writeText(std::string_view source, char* text, unsigned size)
{
    if (text == nullptr)
        return Result_kParameterNull;
    if (size == 0)
        return Result_kBufferTooSmall;

    auto length = std::min<std::size_t>(source.size(), size - 1);
    // Looks at the first byte left out. For "aé" and a size of 3, length starts at 2, inside the
    // é, and drops to 1.
    while (length > 0 && length < source.size() && continuesCharacter(source[length]))
        --length;

    source.copy(text, length);
    text[length] = '\0';
    return length == source.size() ? Result_kOk : Result_kBufferTooSmall;
}

} // namespace tonvale_io
