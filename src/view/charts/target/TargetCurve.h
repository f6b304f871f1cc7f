#pragma once

#include "CoasterHolder.h"
#include "CoasterPairHolder.h"
#include "InteractiveSeries.h"

/** The target that the user shapes, between two shaded zones whose knobs move its limits.

    Each edit goes to the project at once, for this series' channel and for those of the passive curves that follow
    it, and makes their filters stale.
*/
class TargetCurve final : public InteractiveSeries, public CoasterPairHolder
{
public:
    TargetCurve();

    /** Aligns the zones with the curve's ends. */
    void layoutCoasters();

    void pointsChanged() override;
    void setHidden(bool shouldHide) override;
    bool hitTest(int x, int y) override;

    /** Commits the edit, for the followers' channels too. */
    void changeDetected(const kavritoolbox::targetParamS& edited) override { commitTarget(edited); }

    /** Each moves a limit to the measured frequency nearest to a zone's edge, and tells whether there is room. */
    bool lowLimitMoved(int edge) override;
    bool highLimitMoved(int edge) override;

private:
    void commitTarget(const kavritoolbox::targetParamS& edited);
    std::optional<juce::Point<float>> findMeasuredPointAt(int x) const;

    CoasterHolder lowZone{Coaster::Side::low};
    CoasterHolder highZone{Coaster::Side::high};
};
