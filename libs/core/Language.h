#pragma once

#include <juce_core/juce_core.h>

/** The user's language and country as the environment gives them, such as "en_US". */
juce::String getSystemLanguageTag();

/** Makes juce::translate use the table for the setting "Language", or the English one when there is none. */
void installLanguageTable();
