#pragma once

#include <vector>

/** The sample rates that filters can be designed for in this edition, in Hz and ascending. */
std::vector<unsigned> getStandardSampleRates();
