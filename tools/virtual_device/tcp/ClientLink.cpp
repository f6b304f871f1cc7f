/*
 * Sends a client its answers and carries out the faults that are due on its connection. A step
 * that meets a fault gets no regular answer.
 */
#include "ClientLink.h"

#include "transport/Sockets.h"

namespace virtual_device
{

void ClientLink::open(std::unique_ptr<juce::StreamingSocket> socket)
{
    // Read before the move, after which the pointer is empty.
    socketHandle = socket->getRawSocketHandle();
    connection.initialiseWithSocket(std::move(socket));
}

bool ClientLink::passes(Step step)
{
    constexpr std::string_view gibberish = "\x21\x01 not an envelope \xff";
    switch (faults.reach(step))
    {
    case Fault::none:
        return true;
    // Nothing is sent and the thread is not held up; the client just waits.
    case Fault::stall:
        break;
    case Fault::disconnect:
        kavri::ipc::interruptSocket(socketHandle);
        break;
    case Fault::refuse:
        // Audio is not asked for, and its refusal would pass for the answer to something else.
        if (step != Step::audio)
            send(acknowledgement(refusalText));
        break;
    case Fault::nonsense:
        // The raw bytes bypass the dispatcher; a well-formed message that nobody asked for follows
        // them.
        connection.writeData(gibberish.data(), static_cast<int>(gibberish.size()));
        send(kavriio::LoadFilterProgress());
        break;
    }
    return false;
}

kavriio::Acknowledge ClientLink::acknowledgement(const char* refusal)
{
    kavriio::Acknowledge message;
    // No refusal text means success.
    message.set_ok(refusal == nullptr);
    if (refusal != nullptr)
        message.set_errormessage(refusal);
    return message;
}

void ClientLink::reply(const google::protobuf::Message& request, google::protobuf::Message&& message)
{
    // The hook gets the message before it is sent.
    if (hook)
        hook(request, message);
    send(message);
}

} // namespace virtual_device
