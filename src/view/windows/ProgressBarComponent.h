#pragma once

#include "TextScroller.h"

#include <boost/signals2/connection.hpp>
#include <juce_gui_basics/juce_gui_basics.h>

/** Follows the task list: shows its one task, or the composite of several, and hides itself while there is none.
    The component's title is the text that it shows.
*/
class ProgressBarComponent final : public juce::Component, private juce::Timer
{
public:
    ProgressBarComponent();

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void refresh();
    void placeText();
    void timerCallback() override;
    void paintStripes(juce::Graphics& g);

    bool isBusy() const { return progress > 1.0f; }
    juce::Rectangle<int> getBarArea() const;

    float progress = 0;
    int tickCount = 0;
    juce::TextLayout textLayout;
    TextScroller scroller;
    juce::Image stripeTile;
    juce::ImageButton cancelButton{"Cancel"};
    boost::signals2::scoped_connection tasksConnection;
};
