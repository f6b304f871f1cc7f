#pragma once

#include "core/ImageId.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The application's push button. It paints itself, whatever the look; setButtonText changes its caption. */
class StandardButton : public juce::Button
{
public:
    /** The first caption is also the component's name. */
    explicit StandardButton(const juce::String& caption) : Button(caption) {}
    StandardButton(const juce::String& caption, ImageId icon) : Button(caption) { setIcon(icon); }

    /** One image for every state. A disabled button shows its silhouette. */
    void setIcon(ImageId icon);
    /** `offset` is the icon's x, and how far the caption moves to the right. */
    void setImages(const juce::Image& normal, const juce::Image& over, const juce::Image& disabled, int offset);

    juce::MouseCursor getMouseCursor() override;

protected:
    void paintButton(juce::Graphics& g, bool isOver, bool isDown) override;

private:
    void paintBody(juce::Graphics& g, bool isOver, bool isDown) const;
    void paintIcon(juce::Graphics& g, bool isOver) const;

    juce::Image normalImage, overImage, disabledImage;
    int iconOffset = 0;
};
