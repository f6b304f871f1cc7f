#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The application's top-level window. Closing it asks the application to quit. */
class MainWindow final : public juce::DocumentWindow
{
public:
    MainWindow() : DocumentWindow({}, juce::Colours::white, allButtons) {}

    void paint(juce::Graphics& g) override;
    juce::BorderSize<int> getBorderThickness() override { return {}; }
    void closeButtonPressed() override { juce::JUCEApplicationBase::getInstance()->systemRequestedQuit(); }
};
