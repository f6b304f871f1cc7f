#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace utility
{
/** Routes each slider's changes and double clicks to functions of its own. It must outlive their last notification. */
class SliderListenerHandler : public juce::Slider::Listener
{
public:
    /** Two releases of a slider within this interval are a double click. */
    explicit SliderListenerHandler(std::chrono::milliseconds interval = std::chrono::milliseconds(400))
        : doubleClickInterval(interval)
    {
    }

    /** Both replace an earlier function, even one that is running. */
    void addListener(juce::Slider& slider, std::function<void(double value)> callback);
    void addDoubleClickListener(juce::Slider& slider, std::function<void()> callback);

private:
    struct DragEndRecord
    {
        std::optional<std::chrono::steady_clock::time_point> previous;
        std::function<void()> callback;
    };

    void sliderValueChanged(juce::Slider* slider) override;
    void sliderDragEnded(juce::Slider* slider) override;

    const std::chrono::milliseconds doubleClickInterval;
    std::map<juce::Slider*, std::function<void(double)>> valueCallbacks;
    std::map<juce::Slider*, DragEndRecord> dragEnds;
};
} // namespace utility
