#pragma once

#include <juce_core/juce_core.h>

namespace google::protobuf
{
class Message;
}

namespace virtual_device
{

enum class Protocol
{
    tcp,
    rpc,
    oldRpc ///< Is polled for a stimulus's progress, cannot delete a slot, and addresses cells by input and output.
};

/** The form in which the device takes its filters. The RPC service carries only fiir and drfir. */
enum class Topology
{
    fiir,
    fir,
    drfir,
    drfir2
};

/** Sees each RPC by name, on the server's threads, once the device has dealt with it, and each message of a stream.
    It may alter the reply, or answer a status code other than 0 to make the call fail with it.
*/
using RpcHook = std::function<int(const std::string& call, const google::protobuf::Message& request,
                                  google::protobuf::Message& reply)>;

/** Sees each message of the TCP protocol, on its connection's thread, once the device has dealt with it.
    It may alter the answer.
*/
using TcpHook = std::function<void(const google::protobuf::Message& request, google::protobuf::Message& answer)>;

struct Options
{
    Protocol protocol = Protocol::rpc;
    Topology topology = Topology::fiir;
    int cascades = 1; ///< In how many stages a dual-rate topology changes the rate: 1 or 2.

    juce::File room = {}; ///< A folder of position_<k>.wav; by default the device simulates a room.
    unsigned outputs = 0; ///< By default one for each loudspeaker of the folder, or two.

    double speed = 1;      ///< Times real time, while a stimulus plays. Silence always passes in real time.
    double noiseDb = -110; ///< The microphone's own noise, RMS re full scale.
    double latencyMs = 0;  ///< From an output to the microphone's stream, beyond the way through the room.
    double sweepSeconds = 3;

    /** Rewritten with the active slot's impulse response, one channel per output, whenever that changes. */
    juce::File responseFile = {};

    std::string name = "Virtual device";
    int port = 0;          ///< By default a free one.
    bool announced = true; ///< Whether it answers SSDP.
    RpcHook rpcHook = {};
    TcpHook tcpHook = {};
};

} // namespace virtual_device
