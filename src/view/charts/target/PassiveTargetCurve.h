#pragma once

#include "BreakpointSeries.h"

/** The group's target as it applies to one of its channels: its ends lie on that channel's own response.

    It is a follower of the group's TargetCurve, takes no edits itself, and stores that curve's for its channel.
*/
class PassiveTargetCurve final : public BreakpointSeries
{
public:
    PassiveTargetCurve();

private:
    void paintCurve(juce::Graphics& g) override;
    void paintHandles(juce::Graphics&) const override {}
};
