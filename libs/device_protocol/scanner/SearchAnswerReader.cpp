#include "SearchAnswerReader.h"

#include "core/Log.h"
#include "transport/EventFields.h"

namespace kavriio
{
namespace
{
constexpr std::size_t maxDatagramBytes = 4096;
constexpr std::size_t maxBufferBytes = 4 * maxDatagramBytes;
constexpr std::string_view answerStart = "HTTP/1.1";
constexpr std::string_view answerEnd = "\r\n\r\n";

/** The keys ignore case. */
juce::StringPairArray parseHeaders(std::string_view answer)
{
    juce::StringPairArray headers;
    for (const auto& line : juce::StringArray::fromLines(kavri::ipc::textFromPeer(answer)))
        headers.set(line.upToFirstOccurrenceOf(":", false, false).trim(),
                    line.fromFirstOccurrenceOf(":", false, false).trim());
    return headers;
}
} // namespace

SearchAnswerReader::SearchAnswerReader(juce::String target, FoundCallback onFound)
    : searchTarget(std::move(target)), found(std::move(onFound))
{
}

void SearchAnswerReader::read(std::string_view datagram)
{
    buffer += datagram.substr(0, std::min(datagram.find('\0'), maxDatagramBytes));
    while (readNextAnswer())
        if (!buffer.empty())
            KAVRI_LOG(trace, "UPnp buffer not empty yet...");

    if (buffer.size() > maxBufferBytes)
        buffer.erase(0, buffer.size() - maxDatagramBytes);
}

bool SearchAnswerReader::readNextAnswer()
{
    const auto start = buffer.find(answerStart);
    if (start == std::string::npos)
        return false;

    buffer.erase(0, start);
    const auto end = buffer.find(answerEnd);
    if (end == std::string::npos)
        return false;

    KAVRI_LOG(trace, "Found start of HTTP response (@" << start << ")");
    examineAnswer(parseHeaders(std::string_view(buffer).substr(0, end)));
    buffer.erase(0, buffer.find_first_not_of(" \t\n\v\f\r", end));
    return true;
}

void SearchAnswerReader::examineAnswer(const juce::StringPairArray& headers) const
{
    if (!headers["ST"].equalsIgnoreCase(searchTarget))
    {
        KAVRI_LOG(trace, "Search target " << searchTarget << " not found!");
        return;
    }

    const auto& usn = headers["USN"];
    const auto& location = headers["LOCATION"];
    if (usn.isEmpty() || location.isEmpty())
    {
        KAVRI_LOG(trace, "USN or LOCATION not set (USN=" << usn << ", LOCATION=" << location << ")");
        return;
    }

    KAVRI_LOG(trace, "Location: " << location);
    if (found)
        found(usn, location);
    else
        KAVRI_LOG(error, "No callback registered!!");
}

} // namespace kavriio
