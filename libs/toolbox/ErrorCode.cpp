#include "toolbox/ErrorCode.h"

namespace kavritoolbox
{
const char* errorCodeName(ERR_CODE code) noexcept
{
    static constexpr const char* names[errorCodeCount] = {
#define TOOLBOX_ERROR_CODE(name, value) #name,
#include "toolbox/ErrorCodes.def"
#undef TOOLBOX_ERROR_CODE
    };
    return code < errorCodeCount ? names[code] : nullptr;
}
} // namespace kavritoolbox
