#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A toggle for each standard rate. The project's filter rates are those that are on, and one always stays on. */
class SampleRatesComponent final : public juce::Component, private juce::Button::Listener
{
public:
    /** Without `takeProjectSelection` it starts with the device's lowest rate and the project's up to 48 kHz. */
    SampleRatesComponent(const std::vector<unsigned>& deviceRates, const std::vector<unsigned>& projectRates,
                         bool takeProjectSelection);

    void resized() override;

private:
    void buttonClicked(juce::Button* toggle) override;
    std::vector<unsigned> selectedRates() const;
    void storeSelectedRates();

    juce::OwnedArray<juce::ToggleButton> toggles;
};
