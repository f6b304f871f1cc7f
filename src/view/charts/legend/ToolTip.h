#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The values under the pointer, in a window of its own so that it can reach beyond the chart. */
class ToolTip final : public juce::Component
{
public:
    ToolTip();

    void show(const juce::StringArray& lines, juce::Point<int> topLeftOnScreen);
    const juce::String& getText() const { return text; }

    void paint(juce::Graphics& g) override;

private:
    juce::String text;
    juce::GlyphArrangement glyphs;
};
