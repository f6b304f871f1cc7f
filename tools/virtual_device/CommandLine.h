#pragma once

#include "Options.h"

#include <span>

namespace virtual_device
{

extern const char* const usage;

/** Reads "--option value" and "--option=value". Throws std::invalid_argument, with a text for the user. */
Options parseCommandLine(std::span<const char* const> arguments);

} // namespace virtual_device
