#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The rows of the step bar: what they hold, where they lie and how they are drawn. */
struct StepList
{
    struct Step
    {
        juce::String name;
        juce::Image icon;
        bool enabled = false;
        bool hidden = false;
    };

    static constexpr int stepsTop = 50;
    static constexpr int rowHeight = 40;

    static int rowTop(int index) { return stepsTop + index * rowHeight; }

    /** Null for an index without a step. */
    const Step* find(int index) const;
    /** -1 outside the rows and on the lines between them. */
    int rowAt(int y) const;

    /** A list that is not `active` is greyed out as a whole. */
    void draw(juce::Graphics& g, juce::Rectangle<int> bounds, bool active) const;

    std::vector<Step> steps;
    /** -1 until a page is shown. */
    int currentIndex = -1;
};
