#pragma once

#include "dsp/design/TimeCorrectionFirs.h"

#include <juce_core/juce_core.h>

/** What passes between the program and a design server: zlib-compressed Boost XML archives, a record for each channel.

    The decoders throw a std::exception for anything else.
*/
namespace design_exchange
{

using Request = std::vector<TimeCorrectionRequest>;
using Answer = std::vector<FirsByRate>;

/** The most that either side reads, before and after inflating it. */
inline constexpr int maxMessageBytes = 256 << 20;

juce::MemoryBlock encode(const Request& request);
juce::MemoryBlock encode(const Answer& answer);

Request decodeRequest(const juce::MemoryBlock& body);
Answer decodeAnswer(const juce::MemoryBlock& body);

/** Computes the answer in this process. Throws ToolboxFailure. */
Answer answer(const Request& request);

} // namespace design_exchange
