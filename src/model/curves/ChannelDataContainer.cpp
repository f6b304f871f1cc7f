/*
 * Copies samples into a curve with an evenly spaced x axis, and finds the value at or after a
 * given x.
 */
#include "model/curves/ChannelDataContainer.h"

ChannelDataContainer::ChannelDataContainer(const kavritoolbox::Vector<float>* data, unsigned sampleRate,
                                           bool isTimeData)
{
    // Without a rate there is no axis to draw the samples over.
    if (data == nullptr || data->empty() || sampleRate == 0)
        return;

    yValues.assign(data->begin(), data->end());
    yRange = juce::Range<float>::findMinAndMax(yValues.data(), static_cast<int>(yValues.size()));

    const auto rate = static_cast<float>(sampleRate);
    // A spectrum spans half the rate: at 48000 Hz, 4 samples lie 6000 Hz apart.
    xStep = isTimeData ? 1.0f / rate : rate / static_cast<float>(yValues.size()) * 0.5f;
}

float ChannelDataContainer::getYAt(float x) const
{
    const auto index = countPointsBelow(x);
    return index < size() ? yValues[index] : noValue;
}
