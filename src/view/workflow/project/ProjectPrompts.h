#pragma once

#include "model/KavriDocument.h"

// The questions before a project is replaced, written or left. Each gives nothing, or false, when the user backs out.

/** First asks whether to give up the current project's changes, if it has any. */
std::optional<juce::File> askForProjectToLoad(const kavri::KavriDocument& current);

/** Refuses a project that lacks a playback or a recording device. */
std::optional<juce::File> askWhereToSaveProject(const kavri::KavriDocument& project);

/** Asks only when the project has changes. */
bool confirmLeavingProject(const kavri::KavriDocument& project);
