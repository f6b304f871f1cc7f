/*
 * Runs a plug-in host from the command line until SIGINT or SIGTERM arrives. The options are
 * parsed and checked first, then the stop signals are blocked, and only then is the host built.
 * The main thread sleeps in sigwait while the host exists, and returning from main destroys the
 * host, which is a local.
 */
#include "PluginHost.h"

#include <csignal>
#include <iostream>

namespace
{
constexpr auto usage = "usage: tonvale_plugin_host [--name=TEXT] [--channels=COUNT] [--rate=HZ] [--speed=FACTOR]\n"
                       "Stands in for a plug-in host until it is interrupted, and prints what it is asked to play.\n";

std::optional<plugin_host::HostOptions> parseOptions(const juce::ArgumentList& arguments)
{
    plugin_host::HostOptions options;
    for (const auto& argument : arguments.arguments)
    {
        const auto value = argument.getLongOptionValue();
        if (argument.isLongOption("name"))
            options.name = value;
        else if (argument.isLongOption("channels"))
            options.numOutputChannels = value.getIntValue();
        else if (argument.isLongOption("rate"))
            options.sampleRate = value.getIntValue();
        else if (argument.isLongOption("speed"))
            options.speed = value.getDoubleValue();
        else
            return std::nullopt;
    }

    // Text that is not a number reads as 0, so this also rejects "--rate=fast", besides zero and
    // negative values.
    if (options.numOutputChannels <= 0 || options.sampleRate <= 0 || options.speed <= 0)
        return std::nullopt;
    return options;
}

/** Called before any thread starts, so that all inherit the mask and the signals stay pending for sigwait. */
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}
} // namespace

int main(int argc, char** argv)
{
    auto options = parseOptions({argc, argv});
    if (!options)
    {
        std::cerr << usage;
        return EXIT_FAILURE;
    }
    // Must be set before the host is built, since the host receives its options in the
    // constructor. std::endl flushes, so each line shows at once even through a pipe.
    options->loudspeakers = [](int output, std::span<const float> samples)
    { std::cout << "Playing " << samples.size() << " samples on output " << output << std::endl; };

    const auto stopSignals = blockStopSignals();
    const plugin_host::PluginHost host(*options);
    std::cout << options->name << " is listening on port " << host.getPort() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}
