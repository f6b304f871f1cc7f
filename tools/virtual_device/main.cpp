/*
 * Runs one virtual device from the command line until SIGINT or SIGTERM arrives. Failures are
 * printed to the error stream and end the program with a failure code.
 */
#include "CommandLine.h"
#include "VirtualDevice.h"

#include <csignal>
#include <iostream>

namespace
{

void serveUntilInterrupted(virtual_device::Options options)
{
    // Blocked before any thread starts, so that every thread inherits it.
    sigset_t interruptions;
    sigemptyset(&interruptions);
    sigaddset(&interruptions, SIGINT);
    sigaddset(&interruptions, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

    const virtual_device::VirtualDevice device(std::move(options));
    std::cout << "Listening on port " << device.port() << std::endl;

    int received = 0;
    // Takes the blocked signal as an ordinary return instead of in a handler, so the device's
    // destructor runs on the way out.
    sigwait(&interruptions, &received);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<const char*> arguments(argv + 1, argv + argc);
    // Looked for before parsing, so help appears even beside invalid arguments.
    if (std::ranges::count(arguments, std::string_view("--help")) > 0)
    {
        std::cout << virtual_device::usage;
        return EXIT_SUCCESS;
    }

    try
    {
        serveUntilInterrupted(virtual_device::parseCommandLine(arguments));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::cerr << failure.what() << "\nTry --help.\n";
        return EXIT_FAILURE;
    }
}
