#pragma once

#include "DspJob.h"
#include "MeasurementsListener.h"

#include "model/KavriFileManager.h"

/** What one run of the pipeline carries from step to step. A step's jobs may write it; its completion reads it. */
struct PipelineStepContext
{
    using Ptr = std::shared_ptr<PipelineStepContext>;

    kavri::KavriDocument::Ptr document = kavri::currentDocument();
    MeasurementsListenerAsync* listener = &DummyAsyncListener;
    int position = -1;

    /** A new measurement on its way into the project, and the one that it took the place of. */
    kavri::MultiChannelMeasurement::Ptr measurement;
    kavri::MultiChannelMeasurement::Ptr replacedMeasurement;

    /** Its recording on the playback device's clock, from a little before the first sweep on. */
    kavritoolbox::Vector<float> alignedRecording;

    /** Whether the finalisation goes on to design the filters, and what runs once they are done. */
    bool designsFilters = false;
    std::unique_ptr<DspJobBase> exportJob;

    /** Why a step failed, when that says more than its error code. */
    juce::String failure;
};
