/*
 * Declares a series that picks one set of point indices on a logarithmic scale and builds the
 * knots of its main and extra curves from it.
 */
#pragma once

#include "LineChartSeries.h"
#include "Scale.h"

/** Spectra in dB over a logarithmic frequency axis. */
class FrequencyResponse final : public LineChartSeries, private LogarithmicScale
{
public:
    FrequencyResponse(const juce::String& name, unsigned id, float width);

    juce::String xValueLabel(const std::string& valueText) const override;
    juce::String yValueLabel(const std::string& valueText) const override;

private:
    void rescale() override;
    void rebuildSpline() override;

    std::vector<unsigned> indices;
};
