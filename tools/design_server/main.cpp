/*
 * Runs a design server until a signal ends the process; a failure to start is printed instead.
 */
#include "DesignServer.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

// usage: tonvale-design-server [PORT [ADDRESS]]
int main(int argc, char** argv)
try
{
    // Otherwise, writing to a departed client would end the process.
    std::signal(SIGPIPE, SIG_IGN);
    const DesignServer server(argc > 1 ? std::stoi(argv[1]) : 0, argc > 2 ? argv[2] : "127.0.0.1");
    std::cout << "Set DspServerUrl to " << server.getUrl() << std::endl;
    pause();
}
catch (const std::exception& failure)
{
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
