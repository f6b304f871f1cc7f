/*
 * Asks for the volume on a timer and moves the slider to it. It listens to the slider only to
 * pause that timer during a drag.
 */
#include "VolumePoller.h"

VolumePoller::VolumePoller(Getter volumeGetter, juce::Slider& sliderToMove, int pollPeriodMs)
    : getVolume(std::move(volumeGetter)), slider(sliderToMove), periodMs(pollPeriodMs)
{
    slider.addListener(this);
    startTimer(periodMs);
}

VolumePoller::~VolumePoller()
{
    slider.removeListener(this);
}

void VolumePoller::timerCallback()
{
    // Tested first, so that a resting poller does not even ask for the volume.
    if (!slider.isEnabled() || !slider.isShowing())
        return;

    if (const float volume = getVolume(); volume >= 0 && volume <= 1)
        slider.setValue(volume, juce::dontSendNotification);
}
