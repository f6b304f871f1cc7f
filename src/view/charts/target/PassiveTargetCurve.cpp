/*
 * Draws the target's curve with marks at its ends, but without handles.
 */
#include "PassiveTargetCurve.h"

PassiveTargetCurve::PassiveTargetCurve() : BreakpointSeries("Target", 4)
{
    setColour(juce::Colour(0xff00fff5));
}

void PassiveTargetCurve::paintCurve(juce::Graphics& g)
{
    BreakpointSeries::paintCurve(g);
    paintEndMarks(g);
}
