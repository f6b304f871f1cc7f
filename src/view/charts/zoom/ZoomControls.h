#pragma once

#include "view/charts/legend/BaseControl.h"

/** The zoom factor and, while the chart is zoomed, the button that steps back out. */
class ZoomControls final : public BaseControl
{
public:
    explicit ZoomControls(std::function<void()> requestZoomOut);

    void setText(const juce::String& newText);
    const juce::String& getText() const { return text; }
    void setButtonShown(bool shown);

    int getPreferredWidth() const override;

    /** The button's, with the frame that marks it under the mouse. */
    int getPreferredHeight() const override;

    void resized() override;
    void paint(juce::Graphics& g) override;

private:
    juce::Image image;
    juce::ImageButton button{"Zoom Out"};
    juce::String text{"1x"};
};
