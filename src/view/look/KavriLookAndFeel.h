#pragma once

#include "core/ExecuteFunctionMessageHandler.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The application's grey and blue look, which is every component's default. */
class KavriLookAndFeel : public juce::LookAndFeel_V3, public utility::ExecuteFunctionMessageHandler
{
public:
    /** A horizontal slider with this component property shows a mark at that value, and turns red beyond it. */
    static constexpr const char* thresholdProperty = "threshold";

    KavriLookAndFeel();

    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& background, bool isOver,
                              bool isDown) override;
    void drawToggleButton(juce::Graphics&, juce::ToggleButton&, bool isOver, bool isDown) override;
    void drawComboBox(juce::Graphics&, int width, int height, bool, int, int, int, int, juce::ComboBox&) override;
    void drawLabel(juce::Graphics&, juce::Label&) override;
    void drawTabButton(juce::TabBarButton&, juce::Graphics&, bool isOver, bool isDown) override;

    void drawLinearSliderBackground(juce::Graphics&, int x, int y, int width, int height, float, float, float,
                                    juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderThumb(juce::Graphics&, int x, int y, int width, int height, float position, float minPosition,
                               float maxPosition, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider(juce::Graphics&, int x, int y, int width, int height, float proportion, float startAngle,
                          float endAngle, juce::Slider&) override;

    juce::Rectangle<int> getTooltipBounds(const juce::String& text, juce::Point<int> pointer,
                                          juce::Rectangle<int>) override;
    void drawTooltip(juce::Graphics&, const juce::String& text, int width, int height) override;

    void drawResizableWindowBorder(juce::Graphics&, int width, int height, const juce::BorderSize<int>&,
                                   juce::ResizableWindow&) override;
    void drawDocumentWindowTitleBar(juce::DocumentWindow&, juce::Graphics&, int width, int height, int, int,
                                    const juce::Image*, bool) override;
    juce::Button* createDocumentWindowButton(int type) override;
    void positionDocumentWindowButtons(juce::DocumentWindow&, int, int titleBarY, int, int, juce::Button* minimise,
                                       juce::Button* maximise, juce::Button* close, bool) override;

private:
    float getKnobRadius(juce::Slider& slider) { return static_cast<float>(getSliderThumbRadius(slider) - 2); }
};
