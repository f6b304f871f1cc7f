#pragma once

#include "ChannelChart.h"
#include "target/PassiveTargetCurve.h"
#include "target/TargetCurve.h"
#include "views/ToggleView.h"

/** A channel's frequency responses, its filter, and the target curve that the user edits.

    It is the first of its own views. Give the impulse chart the same size, at the origin, and add it as the second:

        FilterEditor editor(channel, isNoEq);
        ImpulseChart impulses(channel, isNoEq, isSubwoofer);
        editor.addView(impulses);
*/
class FilterEditor final : public ChannelChart, public ToggleView
{
public:
    /** Comes with its six base series, and shows the range of the user's settings. */
    FilterEditor(unsigned channel, bool lockMode);

    TargetCurve& getTargetCurve() const;

    /** Null when the channel is no member. */
    PassiveTargetCurve* getMemberTargetCurve(unsigned member) const;

    /** Position 0 is the series' main curve, without which the others are not drawn. */
    void setMeasurementResponse(unsigned measurement, chart::Response kind, chart::Curve curve) override;

    /** Drops the curves of all positions, the members' too. */
    void clearMeasurementResponses();

    /** A member has both averages, a filter and a passive target curve. */
    void addGroupMember(unsigned member) override;
    void removeGroupMember(unsigned member) override;
    void setGroupResponse(unsigned measurement, unsigned member, chart::Response kind, chart::Curve curve) override;
    void removeMeasurementResponses(const std::vector<unsigned>& measurements, unsigned member) override;
    void setGroupMemberStates(const chart::ChartControlsConfig& states, unsigned member) override;

    /** Keeps the range, so that channels can be compared. */
    void autoscale() override;

    /** Makes a component a visible child; ignores null. */
    void addAndShow(juce::Component* component);

    /** The first activation, which adding the second view causes, does not raise `activated`. */
    void activate(int width, int height, bool animate) override;
    void deactivate(juce::Component* next, int width, int height, bool animate) override;

private:
    void createSeries();
    void host(juce::Component* view) override { addAndShow(view); }
    std::array<std::shared_ptr<ChartSeries>, 2> getPositionSeries() const;

    bool firstActivation = true;
};
