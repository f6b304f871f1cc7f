#pragma once

#include "LineChartSeries.h"
#include "Scale.h"

/** An impulse response over seconds. Where samples outnumber pixels it draws the band that they span, so that no
    peak is lost. Extra curves are not drawn.
*/
class ImpulseResponse final : public LineChartSeries, private LinearScale
{
public:
    ImpulseResponse(const juce::String& name, unsigned id, float width);

    juce::String xValueLabel(const std::string& valueText) const override;
    juce::String yValueLabel(const std::string& valueText) const override;

private:
    void rescale() override {}
    void rebuildSpline() override {}
    void paintCurve(juce::Graphics& g) override;

    juce::Path traceSamples(int firstIndex) const;
    juce::Path traceEnvelope(double firstIndex, double samplesPerPixel) const;
};
