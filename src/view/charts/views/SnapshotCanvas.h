#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The thumbnail that stands for a view while another one is shown. */
class SnapshotCanvas final : public juce::Component
{
public:
    static constexpr int thumbnailWidth = 80;
    static constexpr int thumbnailHeight = 40;

    SnapshotCanvas();

    /** An image of another size is redrawn at the thumbnail's. */
    void setImage(const juce::Image& newImage);

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent&) override { pressed = true; }
    void mouseUp(const juce::MouseEvent&) override;

    std::function<void()> clicked;

private:
    juce::Image image;
    bool pressed = false;
};
