#pragma once

#include <span>
#include <vector>

/** An impulse response at another rate, with the same gain, delay and duration. Empty when it cannot be made. */
std::vector<float> resampleResponse(std::span<const float> response, int sourceRate, int targetRate);
