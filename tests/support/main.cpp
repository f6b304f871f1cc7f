#include "core/ForkSafety.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    followParentInWebViewChild(argc, argv);
    prepareForForks();

    // Only in an application does the framework bear with the X errors of a display without a window manager.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };

    // A web view's child process is a second run of this program.
    if (argc > 1 && std::string_view(argv[1]) == "--juce-gtkwebkitfork-child")
        return juce::JUCEApplicationBase::main(argc, const_cast<const char**>(argv));

    testing::InitGoogleMock(&argc, argv);

    // The tests scan the network and write settings, which must reach neither the user's network nor their home.
    if (std::getenv("TONVALE_ISOLATED") == nullptr && !GTEST_FLAG_GET(list_tests))
    {
        std::cerr << "Run this program through scripts/isolated.\n";
        return EXIT_FAILURE;
    }

    std::signal(SIGPIPE, SIG_IGN);
    const juce::ScopedJuceInitialiser_GUI framework;
    return RUN_ALL_TESTS();
}
