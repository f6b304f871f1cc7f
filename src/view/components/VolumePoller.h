#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps a slider in step with a volume that can also be changed elsewhere, such as on the device's remote control.
    It tells no listener, and rests while the slider is dragged, disabled or out of sight. The slider must outlive it.
*/
class VolumePoller final : private juce::Timer, private juce::Slider::Listener
{
public:
    /** Answers outside 0 to 1 are ignored. */
    using Getter = std::function<float()>;

    VolumePoller(Getter volumeGetter, juce::Slider& sliderToMove, int pollPeriodMs);
    ~VolumePoller() override;

private:
    void timerCallback() override;
    void sliderValueChanged(juce::Slider*) override {}
    void sliderDragStarted(juce::Slider*) override { stopTimer(); }
    void sliderDragEnded(juce::Slider*) override { startTimer(periodMs); }

    const Getter getVolume;
    juce::Slider& slider;
    const int periodMs;
};
