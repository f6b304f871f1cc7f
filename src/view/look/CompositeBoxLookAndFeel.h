#pragma once

#include "KavriLookAndFeel.h"

/** The look of the device lists. It must outlive the combo box that carries it: declare it first. */
class CompositeBoxLookAndFeel final : public KavriLookAndFeel
{
public:
    juce::Label* createComboBoxTextBox(juce::ComboBox&) override { return new juce::Label; }
};
