#pragma once

#include <google/protobuf/message.h>
#include <juce_core/juce_core.h>

// Every message travels in an envelope: a prefix, three big-endian words (the body's length, the type id and a check
// value over the body) and the body, which is the message's Protocol Buffers encoding.
namespace kavriio
{

inline constexpr std::size_t envelopeWordBytes = 4;

/** Between the prefix and the body. */
inline constexpr std::size_t envelopeHeaderBytes = 3 * envelopeWordBytes;

/** A reader drops anything longer. An AudioData of 6000 samples still fits. */
inline constexpr std::size_t maxEnvelopeBytes = 32767;

/** 21 01 FF */
juce::MemoryBlock defaultEnvelopePrefix();

std::int32_t getTypeId(const google::protobuf::Descriptor& type);

/** Encodes the message even when required fields are unset. */
juce::MemoryBlock encodeEnvelope(const google::protobuf::Message& message,
                                 const juce::MemoryBlock& prefix = defaultEnvelopePrefix());

} // namespace kavriio
