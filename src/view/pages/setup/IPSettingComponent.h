#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Four octets and a port to type in. Whatever is not a number in range becomes "0". */
class IPSettingComponent final : public juce::Component, private juce::Label::Listener
{
public:
    IPSettingComponent();

    /** "TCP:127.0.0.1:5000". A text that holds no such address leaves the fields as they are. */
    void setAddress(const juce::String& address);
    juce::String getAddress() const;

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void labelTextChanged(juce::Label* label) override;

    std::array<juce::Label, 4> octetLabels;
    juce::Label portLabel;
};
