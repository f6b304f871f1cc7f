#pragma once

#include "toolbox/TargetParams.h"

#include <optional>
#include <span>

// The tools of the filter-design page. Each works on the current project, shows its own dialogs, and returns when they
// have closed. A group is a list of channels, and the first one's target stands for it. Message thread only.

void showDelayGainEditor();
void saveFilterFile();
void exportSpectrum();

/** True when it has changed targets in the project. */
bool showCrossoverSettings();

/** The target for the page to apply, or nothing when the user cancelled or there is none. */
std::optional<kavritoolbox::targetParamS> loadTarget(std::span<const unsigned> group);
std::optional<kavritoolbox::targetParamS> automaticTarget(std::span<const unsigned> group);

void saveTargets(std::span<const unsigned> group);
