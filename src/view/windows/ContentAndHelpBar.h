#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The bar between the page and the help pane. A click opens or closes the pane, and "ShowHelp" remembers which. */
class ContentAndHelpBar final : public juce::StretchableLayoutResizerBar
{
public:
    static constexpr int width = 12;

    ContentAndHelpBar(juce::StretchableLayoutManager& paneLayout, int indexInLayout);

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override {}

private:
    void handleCommandMessage(int) override { applyState(); }
    void applyState();

    juce::StretchableLayoutManager& layout;
    const int itemIndex;
    bool isOpen;
};
