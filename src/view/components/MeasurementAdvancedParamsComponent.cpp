/*
 * Sets up an editable label and a combo box without choices at fixed places, and paints the page's
 * captions directly instead of using child labels.
 */
#include "MeasurementAdvancedParamsComponent.h"

MeasurementAdvancedParamsComponent::MeasurementAdvancedParamsComponent()
{
    label.setFont(juce::Font(15.0f));
    // A single or a double click opens the editor, and losing the focus keeps what was typed.
    label.setEditable(true, true);
    label.setColour(juce::Label::backgroundColourId, juce::Colours::white);
    label.setColour(juce::Label::outlineColourId, juce::Colours::black);
    label.setColour(juce::TextEditor::textColourId, juce::Colours::black);
    label.setColour(juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    addAndMakeVisible(label);

    comboBox.setTextWhenNoChoicesAvailable("(no choices)");
    addAndMakeVisible(comboBox);
    // The change of size calls resized(), which places both controls.
    setSize(600, 400);
}

void MeasurementAdvancedParamsComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::azure);
    g.setColour(juce::Colours::black);
    g.setFont(14.0f);
    g.drawText("Example advanced page", 12, 4, getWidth(), 20, juce::Justification::topLeft);
    g.drawText("Parameter label", 12, 28, getWidth(), 20, juce::Justification::topLeft);
}

void MeasurementAdvancedParamsComponent::resized()
{
    // The caption painted at y 28 is 20 high, so the label starts right below it at 48. Move the
    // two together.
    label.setBounds(16, 48, 216, 24);
    comboBox.setBounds(16, 120, 216, 24);
}
