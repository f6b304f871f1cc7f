#pragma once

namespace kavritoolbox
{
/** The smallest size from n upwards that has only small prime factors; 0 when n is below 8 or none is below 2 n. */
int nextFastFftSize(int n);
} // namespace kavritoolbox
