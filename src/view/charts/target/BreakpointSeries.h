#pragma once

#include "FilterParametersChangeDetector.h"
#include "ParametersHolder.h"
#include "TargetBreakpointsHolder.h"
#include "model/hub/ChannelViewData.h"
#include "view/charts/series/LineChartSeries.h"

/** A target as a smooth curve through its breakpoints. Its two ends lie on a reference series, the measured average,
    at the target's limit frequencies.

    The target record holds the truth and the pixels are derived from it, so looking at a target never changes it.
*/
class BreakpointSeries : public LineChartSeries,
                         public FilterParametersChangeDetector,
                         public TargetBreakpointsHolder,
                         public ParametersHolder
{
public:
    /** The target inside a record of the data hub, which it keeps alive. Null for no record.

        Once a record is set, and whenever it is set again, it is shown from the next paint on; if the project then
        holds another target for this series' channel, the record replaces it.
    */
    static Parameters targetOf(const std::shared_ptr<ChannelViewData>& record);

    void setReferenceSeries(unsigned newKey) override;
    unsigned getReferenceSeries() const override { return referenceKey; }

    /** Places the breakpoints now. There are none without a reference that has data, or a record that has limits. */
    void rebuildBreakpoints();

    bool hasUnorderedPoints() const;
    virtual void pointsChanged() { invalidate(); }

    /** Makes the record the target of this series' channel. */
    void writeBackTarget();

    /** Takes the edited record as its own, and stores it for this series' channel. */
    void changeDetected(const kavritoolbox::targetParamS& edited) override;

    bool hasData() const override { return breakpoints.has_value(); }
    void prepare() override;

    juce::String xValueLabel(const std::string& valueText) const override;
    juce::String yValueLabel(const std::string& valueText) const override;

    /** The ends in Hz and dB, or (0, 0) at first. An end that is out of view keeps the level that it last had. */
    juce::Point<float> keptLowEnd;
    juce::Point<float> keptHighEnd;

protected:
    static constexpr float handleRadius = 6;

    BreakpointSeries(const juce::String& name, unsigned id);

    /** Null when the key names no line series with data. */
    std::shared_ptr<LineChartSeries> findReference() const;

    /** Follows a change of the reference's data, range or size, or of the record. */
    virtual void refreshFromReference();

    void paintCurve(juce::Graphics& g) override;
    virtual void paintHandles(juce::Graphics& g) const;
    void paintEndMarks(juce::Graphics& g) const;

    /** Connects the reference for the new record. */
    void parametersAssigned() override { connectReference(); }

private:
    void connectReference();
    juce::Point<float> placeEnd(const LineChartSeries& reference, float hz, juce::Point<float> kept) const;

    void rescale() override;
    void rebuildSpline() override;
    void rebuildPoints() override;

    unsigned referenceKey = noKey;
    boost::signals2::scoped_connection referenceConnection;
    bool needsRefresh = false;
    bool rebuilding = false;
};
