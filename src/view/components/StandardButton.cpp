/*
 * Paints a button in three layers: a shaded body with two borders, then the icon, then the
 * caption. The button's state picks the shading and the icon, and being disabled overrides the
 * mouse in both. iconOffset places the icon and shifts the caption, so the two move together.
 */
#include "StandardButton.h"

#include "core/ResourceManager.h"
#include "view/look/Drawing.h"

namespace
{
struct Shading
{
    juce::uint32 top, bottom;
};

constexpr Shading normalShading{0xfffafafa, 0xffbec1c8};
constexpr Shading overShading{0xffffffff, 0xffdcdcdc};
// Starts with the colour that the normal shading ends in, so a pressed button looks darker
// throughout.
constexpr Shading downShading{0xffbec1c8, 0xff999ea9};
constexpr Shading disabledShading{0xffe8e8e8, 0xffbdc2c5};

const juce::Colour textColour{0xff323a3f};
const juce::Colour disabledTextColour{0xff5c5c5c};
const juce::Colour innerBorderColour{0xff636363};

constexpr float cornerSize = 3.0f;
constexpr float fontHeight = 14.0f;
constexpr int standardIconOffset = 10;
} // namespace

void StandardButton::setIcon(ImageId icon)
{
    const auto image = getImage(icon);
    setImages(image, image, image, standardIconOffset);
}

void StandardButton::setImages(const juce::Image& normal, const juce::Image& over, const juce::Image& disabled,
                               int offset)
{
    normalImage = normal;
    overImage = over;
    disabledImage = disabled;
    iconOffset = offset;
    repaint();
}

juce::MouseCursor StandardButton::getMouseCursor()
{
    return isEnabled() ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor;
}

void StandardButton::paintButton(juce::Graphics& g, bool isOver, bool isDown)
{
    // The body fills the whole button, so it has to come before the icon and the caption.
    paintBody(g, isOver, isDown);
    paintIcon(g, isOver);

    g.setFont(fontHeight);
    g.setColour(isEnabled() ? textColour : disabledTextColour);
    // withX() moves the box without narrowing it. With an offset of 10, a button 100 wide centres
    // its caption at x 60, not 50.
    g.drawText(getButtonText(), getLocalBounds().withX(iconOffset), juce::Justification::centred, false);
}

void StandardButton::paintBody(juce::Graphics& g, bool isOver, bool isDown) const
{
    const auto bounds = getLocalBounds().toFloat();
    // The order decides: a pressed button is usually also under the mouse, and must show as
    // pressed.
    const auto shading = !isEnabled() ? disabledShading : isDown ? downShading : isOver ? overShading : normalShading;
    g.setGradientFill(verticalGradient(shading.top, shading.bottom, bounds.getHeight()));
    g.fillRoundedRectangle(bounds, cornerSize);

    g.setColour(innerBorderColour);
    g.drawRoundedRectangle(bounds.reduced(1.0f), cornerSize, 1.0f);
    g.setColour(juce::Colours::white);
    // This line is centred on the button's edge, so only its inner half is visible, just outside
    // the darker border.
    g.drawRoundedRectangle(bounds, cornerSize + 1.0f, 1.0f);
}

void StandardButton::paintIcon(juce::Graphics& g, bool isOver) const
{
    // There is no image for the pressed state; a button pressed under the mouse keeps the over
    // image.
    const auto& image = !isEnabled() ? disabledImage : isOver ? overImage : normalImage;
    g.setColour(juce::Colours::grey);
    // The last argument fills the image's opaque parts with the current colour, which is why grey
    // is set first. Without an icon the image is null and nothing is drawn.
    g.drawImageAt(image, iconOffset, getHeight() / 2 - image.getHeight() / 2, !isEnabled());
}
