/*
 * Looks up a slider's functions by its address in two maps, one for value changes and one for drag
 * ends. A slider may be in both, as it registers the same listener only once.
 */
#include "SliderListenerHandler.h"

namespace utility
{
void SliderListenerHandler::addListener(juce::Slider& slider, std::function<void(double)> callback)
{
    slider.addListener(this);
    valueCallbacks[&slider] = std::move(callback);
}

void SliderListenerHandler::addDoubleClickListener(juce::Slider& slider, std::function<void()> callback)
{
    slider.addListener(this);
    dragEnds[&slider] = {std::nullopt, std::move(callback)};
}

void SliderListenerHandler::sliderValueChanged(juce::Slider* slider)
{
    if (const auto entry = valueCallbacks.find(slider); entry != valueCallbacks.end())
    {
        // A copy, since the function may replace its own entry while it runs.
        const auto callback = entry->second;
        callback(slider->getValue());
    }
}

void SliderListenerHandler::sliderDragEnded(juce::Slider* slider)
{
    const auto entry = dragEnds.find(slider);
    if (entry == dragEnds.end())
        return;

    const auto now = std::chrono::steady_clock::now();
    // Copied before the time is overwritten: the copy still holds the previous release, and its
    // function survives being replaced.
    const auto record = entry->second;
    entry->second.previous = now;
    // With 400 ms, releases at 0, 300 and 600 ms make two double clicks, since each is measured
    // from the one before.
    if (record.previous && now - *record.previous < doubleClickInterval)
        record.callback();
}
} // namespace utility
