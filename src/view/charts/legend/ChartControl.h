#pragma once

#include "BaseControl.h"
#include "view/charts/series/ChartControlSource.h"

/** A legend entry: a check box that switches a series, its name, and a sample of its colour. */
class ChartControl final : public BaseControl
{
public:
    /** The source must outlive the entry. */
    explicit ChartControl(ChartControlSource& source);

    ChartControlSource& getSource() const { return source; }
    int getPreferredWidth() const override;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent&) override;

private:
    bool isSwitchable() const;
    juce::Image getIcon() const;
    int getTextWidth() const;

    ChartControlSource& source;
};
