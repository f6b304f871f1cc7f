/*
 * Supplies the default contents of the feature table. Each entry is made by the same constant that
 * later reads it, so the identifier and the type agree on both sides. A feature left out would
 * read as an empty string, false or 0, without an error.
 */
#include "Features.h"

juce::NamedValueSet builtInFeatures()
{
    using namespace features;
    // The microphone pattern matches a whole name that lacks "USB" in any case: "Built-in Audio"
    // matches, "usb mic" does not.
    return {
        productLogo.is("tonvale.png"),
        partnerLogo.is(""),
        logoAtLeftEdge.is(true),
        logoShadow.is(true),
        feedbackLink.is(false),
        defaultProjectTitle.is("KavriProject_1"),
        filterSetRootName.is("Kavri"),
        setupPageName.is("System Config"),
        singleDeviceSetup.is(false),
        deviceDefinesSpeakers.is(true),
        speakerSystemRecall.is(true),
        deviceSettingsPanel.is(false),
        sampleRateSelection.is(false),
        maxSampleRate.is(96000),
        keepDeviceAttenuation.is(false),
        internalMicrophonePattern.is("(?i)^((?!USB).)*$"),
        automaticCalibrationFile.is(""),
        initialInputGainPercent.is(1000),
        maxOutputVolumePercent.is(-1),
        volumePollPeriodMs.is(-1),
        channelGainReadout.is(false),
        roomTypes.is("Chair;Sofa;Auditorium"),
        initialRoomView.is("Top View"),
        targetToggle.is(false),
        targetFolder.is("Projects"),
        directExport.is(false),
        filterFile.is(false),
        crossovers.is(false),
        delayAndGain.is(false),
        spectrumExport.is(false),
        exportPage.is(true),
        exportSuccessBox.is(false),
        filterEditorVariant.is(false),
        channelChartVariant.is(false),
        designPageVariant.is(false),
        breakpointVariant.is(false),
    };
}
