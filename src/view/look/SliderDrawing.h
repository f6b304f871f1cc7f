#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The pieces of a linear slider. `area` is the stretch that the knob's centre travels, `radius` the knob's.

/** Filled up to the value: blue, and red beyond a threshold that is above 0. */
void drawHorizontalTrack(juce::Graphics&, const juce::Slider&, juce::Rectangle<float> area, float radius,
                         double threshold);
void drawVerticalTrack(juce::Graphics&, const juce::Slider&, juce::Rectangle<float> area, float radius);

void drawValueKnob(juce::Graphics&, const juce::Slider&, juce::Rectangle<float> area, float radius, float position);
void drawRangePointers(juce::Graphics&, const juce::Slider&, juce::Rectangle<float> area, float radius,
                       float minPosition, float maxPosition);
