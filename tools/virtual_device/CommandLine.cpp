/*
 * Turns command-line arguments into Options by way of a table from option name to setter. The
 * parser splits off the name, finds its setter and hands it the text; the setter converts the text
 * and stores it. Each kind of bad input found here throws std::invalid_argument. The arguments
 * must start after the program's name, which would otherwise be taken for an unknown option.
 */
#include "CommandLine.h"

#include <charconv>

namespace virtual_device
{

// Written by hand, apart from the setters and the defaults in Options, so a change to either has
// to be repeated here.
const char* const usage = R"(usage: tonvale-virtual-device [OPTION VALUE]...
An audio processor with loudspeakers and a microphone in a room. It runs until it is interrupted.

  --protocol NAME    rpc (the default), old-rpc or tcp
  --topology NAME    fiir (the default), fir, drfir or drfir2; the RPC service carries fiir and drfir
  --cascades N       1 or 2 stages of rate change in a dual-rate topology (1)
  --room FOLDER      position_<k>.wav at 48 kHz, one channel per loudspeaker (a simulated room)
  --outputs N        the number of outputs (as many as the room has loudspeakers, or 2)
  --speed FACTOR     times real time, while a stimulus plays (1)
  --noise DB         the microphone's own noise, re full scale (-110)
  --latency MS       from the outputs to the microphone's stream (0)
  --sweep SECONDS    the length of a sweep (3)
  --wav FILE         is kept up to date with the active slot's impulse response
  --name TEXT        what the device is called
  --port N           where it listens (a free port)
)";

namespace
{

const std::map<std::string, Protocol> protocols{
    {"rpc", Protocol::rpc}, {"old-rpc", Protocol::oldRpc}, {"tcp", Protocol::tcp}};
const std::map<std::string, Topology> topologies{
    {"fiir", Topology::fiir}, {"fir", Topology::fir}, {"drfir", Topology::drfir}, {"drfir2", Topology::drfir2}};

template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& known, const std::string& name)
{
    // Checked here because the map's own exception would be of another type and would not name the
    // culprit.
    if (!known.contains(name))
        throw std::invalid_argument("Unknown: " + name);
    return known.at(name);
}

void readNumber(const std::string& text, auto& number)
{
    // Accepts neither leading spaces nor a plus sign, and fails on empty or overflowing text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "1.5" for an integer stops at the point and is refused.
    // Reading the end is valid because a std::string is followed by a null character.
    if (error != std::errc() || *end != '\0')
        throw std::invalid_argument("Not a valid number: " + text);
}

juce::File fileAt(const std::string& path)
{
    // An absolute path is taken as it is; a relative one starts from the working directory.
    return juce::File::getCurrentWorkingDirectory().getChildFile(juce::String(path));
}

using Text = const std::string&;

const std::map<std::string, void (*)(Options&, Text)> setters{
    {"--protocol", [](Options& options, Text text) { options.protocol = lookUp(protocols, text); }},
    {"--topology", [](Options& options, Text text) { options.topology = lookUp(topologies, text); }},
    {"--cascades", [](Options& options, Text text) { readNumber(text, options.cascades); }},
    {"--room", [](Options& options, Text text) { options.room = fileAt(text); }},
    {"--outputs", [](Options& options, Text text) { readNumber(text, options.outputs); }},
    {"--speed", [](Options& options, Text text) { readNumber(text, options.speed); }},
    {"--noise", [](Options& options, Text text) { readNumber(text, options.noiseDb); }},
    {"--latency", [](Options& options, Text text) { readNumber(text, options.latencyMs); }},
    {"--sweep", [](Options& options, Text text) { readNumber(text, options.sweepSeconds); }},
    {"--wav", [](Options& options, Text text) { options.responseFile = fileAt(text); }},
    {"--name", [](Options& options, Text text) { options.name = text; }},
    {"--port", [](Options& options, Text text) { readNumber(text, options.port); }}};

} // namespace

Options parseCommandLine(std::span<const char* const> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::string argument = *next++;
        const auto equals = argument.find('=');
        // Looked up before the value, so an unknown option is reported as such even when it comes
        // last. Without an equals sign, substr returns the whole argument.
        const auto set = lookUp(setters, argument.substr(0, equals));

        // Only the first equals sign separates, so "--wav=a=b.wav" names the file "a=b.wav". A
        // separate value is taken unseen, which lets "--noise -90" work.
        if (equals != std::string::npos)
            set(options, argument.substr(equals + 1));
        else if (next != arguments.end())
            set(options, *next++);
        else
            throw std::invalid_argument(argument + " needs a value");
    }
    return options;
}

} // namespace virtual_device
