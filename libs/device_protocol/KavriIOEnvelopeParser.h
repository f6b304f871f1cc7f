#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <string_view>

/** Finds envelopes in a stream of bytes, skipping whatever lies between them. */
class KavriIOEnvelopeParser
{
public:
    explicit KavriIOEnvelopeParser(const juce::MemoryBlock& envelopePrefix);
    virtual ~KavriIOEnvelopeParser() = default;

    /** An unfinished envelope waits for the next call. */
    void parse(std::string_view bytes);
    void discardPartialEnvelope();

protected:
    /** The block holds the type id, the check value and the body. Nothing has been checked yet. */
    virtual void envelopeReceived(const juce::MemoryBlock& envelope) = 0;

private:
    void huntPrefix();
    void examineEnvelope();

    const std::string prefix;
    std::string collected;
};
