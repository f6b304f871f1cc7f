/*
 * Collects bytes until they form a whole envelope, then passes it on without prefix and length.
 * Between bytes the buffer holds only what may be the beginning of an envelope, so one envelope
 * may be spread over many calls.
 */
#include "KavriIOEnvelopeParser.h"

#include "Envelope.h"

using namespace kavriio;

KavriIOEnvelopeParser::KavriIOEnvelopeParser(const juce::MemoryBlock& envelopePrefix)
    : prefix(envelopePrefix.begin(), envelopePrefix.end())
{
    collected.reserve(maxEnvelopeBytes);
}

void KavriIOEnvelopeParser::parse(std::string_view bytes)
{
    for (const char byte : bytes)
    {
        collected += byte;
        if (collected.size() <= prefix.size())
            huntPrefix();
        else if (collected.size() >= prefix.size() + envelopeWordBytes)
            examineEnvelope();
    }
}

void KavriIOEnvelopeParser::discardPartialEnvelope()
{
    collected.clear();
}

// With the prefix 21 01 FF, the bytes 21 21 lose the first, and the second stays as a new start.
// An empty buffer matches too, which ends the loop.
void KavriIOEnvelopeParser::huntPrefix()
{
    // The real prefix may begin inside a false start.
    while (!prefix.starts_with(collected))
        collected.erase(0, 1);
}

void KavriIOEnvelopeParser::examineEnvelope()
{
    // 64 bits keep the sum below from wrapping around for a length near the 32-bit maximum.
    const std::uint64_t bodyLength = juce::ByteOrder::bigEndianInt(&collected[prefix.size()]);
    const auto envelopeLength = prefix.size() + envelopeHeaderBytes + bodyLength;

    if (envelopeLength > maxEnvelopeBytes)
    {
        discardPartialEnvelope();
    }
    else if (collected.size() == envelopeLength)
    {
        const auto typeIdOffset = prefix.size() + envelopeWordBytes;
        const juce::MemoryBlock envelope(&collected[typeIdOffset], collected.size() - typeIdOffset);
        // Cleared before the callback, so the parser is ready for the next envelope even if the
        // callback throws.
        collected.clear();
        envelopeReceived(envelope);
    }
}
