#pragma once

#include "TaskBarComponent.h"

/** The transparent strip along the top of the main window, with the task bar in its middle. */
class HeaderWindow final : public juce::Component
{
public:
    HeaderWindow() { addAndMakeVisible(taskBar); }

    void resized() override;

private:
    TaskBarComponent taskBar;
    int taskBarWidth = 450;
};
