#pragma once

#include "MeterReading.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The microphone's level, with the zone to aim for and a peak hold. It follows the capture manager by itself, and
    stays empty while it is disabled.
*/
class VULevelMeter final : public juce::Component, private juce::Timer
{
public:
    VULevelMeter();

    const MeterReading& getReading() const { return reading; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void timerCallback() override;

    MeterReading reading;
    juce::Rectangle<int> meterArea;
    juce::Image scaleImage;
};
