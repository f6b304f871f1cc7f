/*
 * Shows a zoom-out button with a text to its right, and frames the button while the mouse is over
 * it. Clicks run the callback given at construction.
 */
#include "ZoomControls.h"

#include "core/ResourceManager.h"

namespace
{
const juce::Colour hoverColour{0xffa8c4d7};
constexpr int frameThickness = 2;
constexpr int margin = 5;
constexpr int textWidth = 40;
} // namespace

ZoomControls::ZoomControls(std::function<void()> requestZoomOut) : image(getImage(ImageId::zoomMinusBlue))
{
    const auto clear = juce::Colours::transparentWhite;
    button.setImages(false, false, false, image, 1, clear, image, 1, clear, image, 1, clear);
    button.setMouseCursor(juce::MouseCursor::PointingHandCursor);
    button.onClick = std::move(requestZoomOut);
    // The frame is painted by this component and not by the button, so a change of the button's
    // state has to repaint the whole control.
    button.onStateChange = [this] { repaint(); };
    addChildComponent(button);
}

void ZoomControls::setText(const juce::String& newText)
{
    text = newText;
    repaint();
}

void ZoomControls::setButtonShown(bool shown)
{
    button.setVisible(shown);
    repaint();
}

int ZoomControls::getPreferredWidth() const
{
    return image.getWidth() + margin + textWidth;
}

int ZoomControls::getPreferredHeight() const
{
    // The picture needs room for the frame above and below: one 20 pixels high asks for 24, unless
    // the font is taller.
    return std::max(image.getHeight() + 2 * frameThickness, juce::roundToInt(getTextFont().getHeight()));
}

void ZoomControls::resized()
{
    button.setBounds(image.getBounds().withPosition(2 * margin, getHeight() / 2 - image.getHeight() / 2));
}

// With a picture 20 pixels wide, the preferred width is 65 and the text starts at 40. A text 30
// pixels wide would not fit there, so it starts at 35.
void ZoomControls::paint(juce::Graphics& g)
{
    if (button.isVisible() && button.isOver())
    {
        g.setColour(hoverColour);
        // Growing the bounds by half the thickness puts one pixel of the line outside the button
        // and one over its edge.
        g.drawRect(button.getBounds().expanded(frameThickness / 2), frameThickness);
    }

    // The longest texts move closer to the button rather than lose their last letter.
    const int left = std::min((button.isVisible() ? button.getRight() : button.getX()) + 2 * margin,
                              getWidth() - getTextFont().getStringWidth(text.trimEnd()));
    g.setColour(juce::Colours::white);
    g.setFont(getTextFont());
    g.drawText(text, getLocalBounds().withX(left), juce::Justification::centredLeft, false);
}
