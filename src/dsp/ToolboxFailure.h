#pragma once

#include "toolbox/ErrorCode.h"

#include <exception>

/** An error code on its way up to the job whose result it becomes. */
struct ToolboxFailure : std::exception
{
    explicit ToolboxFailure(ERR_CODE errorCode) : code(errorCode) {}
    const char* what() const noexcept override { return kavritoolbox::errorCodeName(code); }

    ERR_CODE code;
};

inline void check(ERR_CODE result)
{
    if (result != ERR_CODE::OK)
        throw ToolboxFailure(result);
}

inline void require(bool condition, ERR_CODE otherwise)
{
    if (!condition)
        throw ToolboxFailure(otherwise);
}
