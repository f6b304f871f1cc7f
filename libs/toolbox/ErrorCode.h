#pragma once

#include <cstdint>

namespace kavritoolbox
{
/** The result of a toolbox function or a design job: OK, or the operation that failed and how. */
enum ERR_CODE : std::uint32_t
{
#define TOOLBOX_ERROR_CODE(name, value) name = (value),
#include "toolbox/ErrorCodes.def"
#undef TOOLBOX_ERROR_CODE
};

inline constexpr std::uint32_t errorCodeCount = ERR_OPERATION_CANCELED + 1;

/** The enumerator's name, which is also its key in the language table; null for a value that is no code. */
const char* errorCodeName(ERR_CODE code) noexcept;
} // namespace kavritoolbox

using kavritoolbox::ERR_CODE;
