#pragma once

#include "DelayGainChannel.h"

#include "model/KavriFileManager.h"
#include "view/components/StandardButton.h"

/** Edits each channel's gain and delay, and whether they are built into the filters. Only OK changes the project. */
class DelayGainPopup final : public juce::Component
{
public:
    DelayGainPopup();

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    /** The user's own values, or those that the calibration found. */
    void showValues(bool overrides);
    void store();

    const kavri::KavriDocument::Ptr document = kavri::currentDocument();

    juce::OwnedArray<DelayGainChannel> rows;
    juce::Component rowContainer;
    juce::Viewport viewport;
    juce::ToggleButton preComputeSwitch{juce::translate("GP_PreComputeDelayGain")};
    StandardButton resetButton{"Reset"}, cancelButton{"Cancel"}, okButton{"OK"};
};
