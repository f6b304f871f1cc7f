#pragma once

#include "model/curves/TargetDataContainer.h"
#include "model/hub/ChannelViewData.h"
#include "view/charts/series/LineChartSeries.h"

/** A target as a smooth curve through its breakpoints. Its two ends lie on a reference series, the measured average,
    at the target's limit frequencies.

    The target record holds the truth and the pixels are derived from it, so looking at a target never changes it.
*/
class BreakpointSeries : public LineChartSeries
{
public:
    using Parameters = std::shared_ptr<kavritoolbox::targetParamS>;

    /** The target inside a record of the data hub, which it keeps alive. Null for no record. */
    static Parameters targetOf(const std::shared_ptr<ChannelViewData>& record);

    /** Shows this record from the next paint on; call it again when the record was changed from outside. If the
        project then holds another target for this series' channel, the record replaces it.
    */
    void setParameters(Parameters record);
    const Parameters& getParameters() const { return parameters; }

    void setReferenceSeries(unsigned newKey) override;
    unsigned getReferenceSeries() const override { return referenceKey; }

    /** Places the breakpoints now. There are none without a reference that has data, or a record that has limits. */
    void rebuildBreakpoints();

    /** In pixels, with both ends; null while there are none. */
    const TargetDataContainer* getBreakpoints() const { return breakpoints ? &*breakpoints : nullptr; }
    bool hasUnorderedPoints() const;
    virtual void pointsChanged() { invalidate(); }

    /** Makes the record the target of this series' channel. */
    void writeBackTarget();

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

    std::optional<TargetDataContainer> breakpoints;

private:
    void connectReference();
    juce::Point<float> placeEnd(const LineChartSeries& reference, float hz, juce::Point<float> kept) const;

    void rescale() override;
    void rebuildSpline() override;
    void rebuildPoints() override;

    Parameters parameters;
    unsigned referenceKey = noKey;
    boost::signals2::scoped_connection referenceConnection;
    bool needsRefresh = false;
    bool rebuilding = false;
};
