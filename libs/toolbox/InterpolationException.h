#pragma once

#include <stdexcept>
#include <string>

namespace kavritoolbox
{
/** Data that cannot be interpolated. what() is "<routine> : <message>". */
class InterpolationException : public std::runtime_error
{
public:
    InterpolationException(const std::string& routine, const std::string& message)
        : std::runtime_error(routine + " : " + message)
    {
    }
};
} // namespace kavritoolbox
