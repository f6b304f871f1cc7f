#pragma once

#include "VolumePoller.h"

/** The playback device's master volume as a slider, and the device's own reading of it as a text.

    A page adds and places the two. They always act on the device that is selected at that moment.
*/
class OutputVolumeControl
{
public:
    OutputVolumeControl();

    /** Shows the device's volume, or disables the slider and says why in its tooltip. Editions that poll start here. */
    void refresh();

    juce::Slider slider{juce::Slider::LinearHorizontal, juce::Slider::NoTextBox};
    juce::Label text;

private:
    void outputVolumeChanged();
    void showUnavailable(const juce::String& reason);

    std::optional<VolumePoller> poller;

    JUCE_DECLARE_NON_COPYABLE(OutputVolumeControl)
};
