/*
 * Makes two process-level calls before JUCE starts, then gives JUCE the factory for
 * WalkthroughApplication and enters its main function.
 */
#include "WalkthroughApplication.h"

#include "core/ForkSafety.h"

JUCE_MAIN_FUNCTION
{
    followParentInWebViewChild(argc, argv);
    prepareForForks();
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase*
    { return new walkthrough::WalkthroughApplication(); };
    return juce::JUCEApplicationBase::main(JUCE_MAIN_FUNCTION_ARGS);
}
