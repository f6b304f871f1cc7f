/*
 * Feeds a JUCE stream to Protocol Buffers through a standard stream and turns a failed parse into
 * an exception.
 */
#include "Handlers.h"

#include "core/StreamBuffers.h"

#include <istream>

namespace kavriio
{

void parseBody(juce::InputStream& body, google::protobuf::Message& message)
{
    InputStreamBuffer<char> buffer(body);
    std::istream stream(&buffer);
    if (!message.ParsePartialFromIstream(&stream))
        throw kavri::ipc::MalformedEvent("Cannot parse " + message.GetTypeName());
}

} // namespace kavriio
