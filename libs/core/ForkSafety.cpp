#include "ForkSafety.h"

#include <juce_core/juce_core.h>

void prepareForForks()
{
    juce::File::getSpecialLocation(juce::File::currentExecutableFile);
}
