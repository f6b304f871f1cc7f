#pragma once

#include "BaseCoordinateSystem.h"
#include "Labels.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The grid, the labels and the titles behind a chart's series. They are drawn once per layout, into an image. */
class CartesianCoordinateSystem final : public juce::Component, public BaseCoordinateSystem
{
public:
    explicit CartesianCoordinateSystem(chart::Kind kind);

    /** These take effect with the next layout. */
    void setXAxisLabel(const juce::String& title) { xTitle = title; }
    void setYAxisLabel(const juce::String& title) { yTitle = title; }

    /** Until it is zoomed, a frequency chart has a line every 5 or 10 dB. */
    void setZoomed(bool isZoomed) { zoomed = isZoomed; }

    chart::Kind getKind() const { return kind; }

    /** The grid lines in view. */
    const std::vector<chart::GridLine>& getXLines() const { return xLines; }
    const std::vector<chart::GridLine>& getYLines() const { return yLines; }

    int plotWidth() const override { return getWidth() - plotLeft - rightMargin; }
    int plotHeight() const override { return getHeight() - xLabelRow - xTitleRow; }

    void resized() override { layout(); }
    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;

private:
    void renderBackground() override;
    std::vector<chart::GridLine> findXLines() const;
    std::vector<chart::GridLine> findYLines() const;
    void drawXAxis(juce::Graphics& g) const;
    void drawYAxis(juce::Graphics& g) const;
    void drawTitles(juce::Graphics& g) const;

    const chart::Kind kind;
    bool zoomed = false;
    juce::String xTitle;
    juce::String yTitle;
    std::vector<chart::GridLine> xLines;
    std::vector<chart::GridLine> yLines;
    juce::Image background;
};
