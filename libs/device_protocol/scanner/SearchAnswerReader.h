#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <string_view>

namespace kavriio
{

/** Picks the answers to one SSDP search out of datagrams, which may hold part of an answer or several. */
class SearchAnswerReader
{
public:
    using FoundCallback = std::function<void(const juce::String& usn, const juce::String& location)>;

    SearchAnswerReader(juce::String target, FoundCallback onFound);

    void read(std::string_view datagram);

private:
    bool readNextAnswer();
    void examineAnswer(const juce::StringPairArray& headers) const;

    const juce::String searchTarget;
    const FoundCallback found;
    std::string buffer;
};

} // namespace kavriio
