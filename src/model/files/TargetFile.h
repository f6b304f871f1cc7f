#pragma once

#include "toolbox/TargetParams.h"

#include <juce_core/juce_core.h>

// A target file is text: a keyword on a line of its own, then its values. Lines that begin with # are comments.

/** Adds the file's breakpoints to the target and overwrites the fields that the file names; `complete` tells whether
    it names all nine keywords. On an error, shows it to the user and returns false. Message thread.
*/
bool parseTargetFile(juce::InputStream& stream, kavritoolbox::targetParamS& target, bool& complete);

/** Replaces the file with one that holds the target to six significant digits, or fails and leaves it as it was. */
juce::Result writeTargetFile(const juce::File& file, const kavritoolbox::targetParamS& target);

/** Whether a file may hold this as a roll-off's corner. */
bool isAcceptableCutOff(float hz, bool highPass);
