#pragma once

#include "ProgressBarComponent.h"

/** The product's logo above the progress bar. */
class TaskBarComponent final : public juce::Component
{
public:
    TaskBarComponent();

    void lookAndFeelChanged() override;
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::Image logo;
    ProgressBarComponent progressBar;
};
