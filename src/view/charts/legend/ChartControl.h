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

    /** Room for both lines of a channel. */
    int getPreferredHeight() const override { return preferredHeight; }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent&) override;

private:
    static constexpr int preferredHeight = 50;

    bool isSwitchable() const;
    juce::Image getIcon() const;
    int getTextWidth() const;

    ChartControlSource& source;
};
