#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One row of the delay and gain editor. The values live in its labels, to one decimal. */
class DelayGainChannel final : public juce::Component, private juce::Label::Listener
{
public:
    static constexpr int nameWidth = 150;
    static constexpr int valueWidth = 75;
    static constexpr int rowHeight = 24;

    DelayGainChannel(unsigned channel, const juce::String& name);

    void show(float gainDb, float delayMs);
    float getGainDb() const { return gainLabel.getText().getFloatValue(); }
    float getDelayMs() const { return delayLabel.getText().getFloatValue(); }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void labelTextChanged(juce::Label* label) override;
    void editorShown(juce::Label*, juce::TextEditor& editor) override;

    const unsigned index;
    juce::Label nameLabel, gainLabel{"gain"}, delayLabel{"delay"};
};
