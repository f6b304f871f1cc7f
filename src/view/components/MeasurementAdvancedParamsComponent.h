#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The measurement page's advanced panel. It is an example of one: its two controls set nothing. */
class MeasurementAdvancedParamsComponent final : public juce::Component
{
public:
    MeasurementAdvancedParamsComponent();

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::Label label{"new label", "label text"};
    juce::ComboBox comboBox{"new combo box"};
};
