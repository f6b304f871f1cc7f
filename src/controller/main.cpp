/*
 * Runs two process-wide preparations, then lets JUCE create the application and run its event
 * loop.
 */
#include "KavriApplication.h"

#include "core/ForkSafety.h"

JUCE_MAIN_FUNCTION
{
    followParentInWebViewChild(argc, argv);
    prepareForForks();
    juce::JUCEApplicationBase::createInstance = &createApplicationInstance;
    return juce::JUCEApplicationBase::main(JUCE_MAIN_FUNCTION_ARGS);
}
