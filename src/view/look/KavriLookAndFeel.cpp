#include "KavriLookAndFeel.h"

#include "Drawing.h"
#include "GuiConstants.h"
#include "SliderDrawing.h"
#include "core/ResourceManager.h"

namespace
{
/** Has the default typeface's metrics, so every layout holds with either. */
constexpr const char* substituteTypefaceName = "Liberation Sans";

constexpr float tooltipFontHeight = 15.0f;
constexpr float tooltipMaxWidth = 400.0f;
constexpr int tooltipPadding = 10;

std::unique_ptr<juce::Button> makeWindowButton(const char* name, ImageId normal, ImageId over, ImageId down)
{
    auto button = std::make_unique<juce::ImageButton>(name);
    const auto noTint = juce::Colours::transparentWhite;
    button->setImages(true, false, false, getImage(normal), 1.0f, noTint, getImage(over), 1.0f, noTint, getImage(down),
                      1.0f, noTint);
    return button;
}
} // namespace

KavriLookAndFeel::KavriLookAndFeel()
{
    static const bool hasDefaultTypeface = juce::Font::findAllTypefaceNames().contains(defaultTypefaceName);
    setDefaultSansSerifTypefaceName(hasDefaultTypeface ? defaultTypefaceName : substituteTypefaceName);
}

void KavriLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                            bool isOver, bool isDown)
{
    const auto bounds = button.getLocalBounds().toFloat();
    g.fillAll(background);
    g.setGradientFill(verticalGradient(isDown   ? 0xffc8c8c8
                                       : isOver ? 0xfff0f0f0
                                                : 0xffedeff1,
                                       0xffedeff1, bounds.getHeight()));
    g.fillRoundedRectangle(bounds, 3.0f);
    g.setColour(juce::Colour(0xff8fb9ef));
    g.drawRoundedRectangle(bounds, 5.0f, 1.0f);
    g.setColour(juce::Colour(0xff727272));
    g.drawRoundedRectangle(bounds.reduced(1.0f), 3.0f, 1.0f);
}

void KavriLookAndFeel::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool isOver, bool isDown)
{
    const int height = button.getHeight();
    const int tickSize = std::min(height - 8, 20);
    const bool enabled = button.isEnabled();
    const auto box = juce::Rectangle(4, (height - tickSize) / 2, tickSize, tickSize).toFloat();
    LookAndFeel_V2::drawTickBox(g, button, box.getX(), box.getY(), box.getWidth(), box.getHeight(),
                                button.getToggleState(), enabled, enabled && isOver, enabled && isDown);

    g.setColour(button.findColour(juce::ToggleButton::textColourId));
    g.setFont(std::min(0.6f * static_cast<float>(height), 16.0f));
    if (!enabled)
        g.setOpacity(0.7f);
    g.drawFittedText(button.getButtonText(), tickSize + 10, 4, button.getWidth() - tickSize - 7, height - 8,
                     juce::Justification::centredLeft, 10);
}

void KavriLookAndFeel::drawComboBox(juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                    juce::ComboBox& box)
{
    constexpr float cornerSize = 7.0f;
    const auto bounds = juce::Rectangle(width, height).toFloat();
    g.setGradientFill(verticalGradient(0xffbbbec5, 0xff858b98, bounds.getHeight()));
    g.fillRoundedRectangle(bounds, cornerSize);
    g.setColour(juce::Colour(0xffdcdcdc));
    g.drawRoundedRectangle(bounds, cornerSize, 1.0f);

    if (!box.isEnabled())
        return;

    juce::Path arrow;
    arrow.addTriangle(-10.0f, -4.0f, -21.0f, -4.0f, -15.0f, 4.0f);
    g.setColour(juce::Colour(0xff615f6a));
    g.fillPath(arrow, juce::AffineTransform::translation(juce::Point(width, height / 2)));
}

void KavriLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    g.fillAll(label.findColour(juce::Label::backgroundColourId));

    const float alpha = label.isEnabled() ? 1.0f : 0.5f;
    if (!label.isBeingEdited())
        layOutText(label.getText(), getLabelFont(label),
                   label.findColour(juce::Label::textColourId).withMultipliedAlpha(alpha), label.getJustificationType(),
                   static_cast<float>(label.getWidth()))
            .draw(g, label.getBorderSize().subtractedFrom(label.getLocalBounds()).toFloat());

    g.setColour(label.findColour(juce::Label::outlineColourId).withMultipliedAlpha(alpha));
    g.drawRect(label.getLocalBounds());
}

void KavriLookAndFeel::drawTabButton(juce::TabBarButton& button, juce::Graphics& g, bool isOver, bool isDown)
{
    // The older tab shape, in place of the one that the direct base draws.
    LookAndFeel_V2::drawTabButton(button, g, isOver, isDown); // NOLINT(bugprone-parent-virtual-call)
}

void KavriLookAndFeel::drawLinearSliderBackground(juce::Graphics& g, int x, int y, int width, int height, float, float,
                                                  float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto area = juce::Rectangle(x, y, width, height).toFloat();
    if (slider.isHorizontal())
        drawHorizontalTrack(g, slider, area, getKnobRadius(slider),
                            slider.getProperties().getWithDefault(thresholdProperty, -1.0));
    else
        drawVerticalTrack(g, slider, area, getKnobRadius(slider));
}

void KavriLookAndFeel::drawLinearSliderThumb(juce::Graphics& g, int x, int y, int width, int height, float position,
                                             float minPosition, float maxPosition, juce::Slider::SliderStyle style,
                                             juce::Slider& slider)
{
    const auto area = juce::Rectangle(x, y, width, height).toFloat();
    if (style == juce::Slider::LinearHorizontal || style == juce::Slider::LinearVertical || slider.isThreeValue())
        drawValueKnob(g, slider, area, getKnobRadius(slider), position);
    if (slider.isTwoValue() || slider.isThreeValue())
        drawRangePointers(g, slider, area, getKnobRadius(slider), minPosition, maxPosition);
}

void KavriLookAndFeel::drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height, float proportion,
                                        float startAngle, float endAngle, juce::Slider&)
{
    const auto radius = static_cast<float>(std::min(width / 2, height / 2) - 2);
    const auto centre = juce::Rectangle(x, y, width, height).toFloat().getCentre();

    juce::Path pointer;
    pointer.addLineSegment({0.0f, -radius / 2, 0.0f, -radius}, 0.16f * radius);
    g.setColour(juce::Colours::white);
    g.fillPath(pointer,
               juce::AffineTransform::rotation(std::lerp(startAngle, endAngle, proportion)).translated(centre));

    g.setColour(juce::Colour(0xb3000000));
    g.drawEllipse(juce::Rectangle(2 * radius, 2 * radius).withCentre(centre), 1.0f);
}

juce::Rectangle<int> KavriLookAndFeel::getTooltipBounds(const juce::String& text, juce::Point<int> pointer,
                                                        juce::Rectangle<int>)
{
    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText(juce::Font(tooltipFontHeight), text, 0.0f, 0.0f, tooltipMaxWidth,
                            juce::Justification::centred);
    const auto box = glyphs.getBoundingBox(0, -1, true).getSmallestIntegerContainer();
    const int height = box.getHeight() + tooltipPadding;
    return {pointer.x + 5, pointer.y - height, box.getWidth() + tooltipPadding, height};
}

void KavriLookAndFeel::drawTooltip(juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto bounds = juce::Rectangle(width, height).toFloat();
    g.setGradientFill(verticalGradient(0xfff6fdff, 0xffffffff, bounds.getHeight()));
    g.fillRect(bounds);

    constexpr auto colourId = juce::TooltipWindow::textColourId;
    layOutText(text, juce::Font(tooltipFontHeight),
               isColourSpecified(colourId) ? findColour(colourId) : juce::Colours::black, juce::Justification::centred,
               bounds.getWidth())
        .draw(g, bounds);
}

void KavriLookAndFeel::drawResizableWindowBorder(juce::Graphics& g, int width, int height, const juce::BorderSize<int>&,
                                                 juce::ResizableWindow&)
{
    g.setColour(juce::Colour(0xff6e6e6e));
    g.drawRect(0, 0, width, height);
}

void KavriLookAndFeel::drawDocumentWindowTitleBar(juce::DocumentWindow&, juce::Graphics& g, int width, int height, int,
                                                  int, const juce::Image*, bool)
{
    const auto bar = juce::Rectangle(width, height).toFloat();
    g.setColour(windowFrameColour);
    g.drawLine({bar.getTopLeft(), bar.getTopRight()});
    g.drawLine({bar.getTopLeft(), bar.getBottomLeft()});
    g.drawLine({bar.getTopRight(), bar.getBottomRight()});
}

juce::Button* KavriLookAndFeel::createDocumentWindowButton(int type)
{
    using enum ImageId;
    switch (type)
    {
    case juce::DocumentWindow::closeButton:
        return makeWindowButton("Close Button Window", windowButtonClose, windowButtonCloseOver, windowButtonCloseDown)
            .release();
    case juce::DocumentWindow::minimiseButton:
        return makeWindowButton("Minimize Button Window", windowButtonMin, windowButtonMinOver, windowButtonMinDown)
            .release();
    case juce::DocumentWindow::maximiseButton:
        return makeWindowButton("Maximize Button Window", windowButtonMax, windowButtonMaxOver, windowButtonMaxDown)
            .release();
    default:
        return nullptr;
    }
}

void KavriLookAndFeel::positionDocumentWindowButtons(juce::DocumentWindow&, int, int titleBarY, int, int,
                                                     juce::Button* minimise, juce::Button* maximise,
                                                     juce::Button* close, bool)
{
    const auto place = [&](juce::Button* button, int x, int width)
    {
        if (button != nullptr)
            button->setBounds(x, titleBarY - 1, width, 20);
    };
    place(close, 5, 39);
    place(minimise, 30, 30);
    place(maximise, 50, 32);
}
