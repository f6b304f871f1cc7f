#pragma once

#include <stdexcept>

/** Thrown by a device operation that has no result code in which to report its failure. */
class NativeException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
