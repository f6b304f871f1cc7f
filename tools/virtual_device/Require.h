#pragma once

#include <stdexcept>

namespace virtual_device
{

/** A front turns the exception into a refusal with this text. */
inline void require(bool holds, const char* refusal)
{
    if (!holds)
        throw std::invalid_argument(refusal);
}

} // namespace virtual_device
