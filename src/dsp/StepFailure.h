#pragma once

#include "PipelineStepContext.h"

/** Logs a step's error codes, and tells the user what they mean. A cancellation is only logged. */
void reportStepFailure(const juce::String& jobName, const PipelineStepContext& context, const JobErrors& errors);
