/*
 * Guards forked children with an early path query and a signal on the parent's death.
 */
#include "ForkSafety.h"

#include <juce_core/juce_core.h>

#include <sys/prctl.h>

#include <csignal>
#include <string_view>

namespace
{
constexpr std::string_view webViewChildSwitch = "--juce-gtkwebkitfork-child";
}

void prepareForForks()
{
    juce::File::getSpecialLocation(juce::File::currentExecutableFile);
}

void followParentInWebViewChild(int argc, const char* const* argv)
{
    // The string_view makes this compare characters, not addresses.
    if (argc > 1 && argv[1] == webViewChildSwitch)
        prctl(PR_SET_PDEATHSIG, SIGTERM);
}
