#include "SliderDrawing.h"

namespace
{
const juce::Colour valueBlue{0xff52b6d9};
const juce::Colour valueBlueTint{0xffb6d9ff};
const juce::Colour excessRed{0xffff3903};

constexpr float trackCornerSize = 6.0f;
constexpr float knobOutline = 0.3f;

enum PointerDirection
{
    right = 1,
    down,
    left,
    up
};

juce::Colour tintedTrackColour(const juce::Slider& slider, juce::Colour tint)
{
    const juce::uint8 alpha = slider.isEnabled() ? 0x3f : 0x21;
    return slider.findColour(juce::Slider::trackColourId).overlaidWith(tint.withAlpha(alpha));
}

void setTrackFill(juce::Graphics& g, const juce::Slider& slider, juce::Rectangle<float> track, juce::Colour topTint,
                  juce::Colour bottom)
{
    g.setGradientFill(juce::ColourGradient::vertical(tintedTrackColour(slider, topTint), bottom, track));
}

void fillUpToValue(juce::Graphics& g, const juce::Slider& slider, juce::Rectangle<float> track, float radius,
                   std::optional<float> thresholdX)
{
    const float valueX = slider.getPositionOfValue(slider.getValue());
    const float blueWidth = std::max(0.0f, std::min(thresholdX.value_or(valueX), valueX - radius));

    setTrackFill(g, slider, track, valueBlueTint, valueBlue);
    g.fillRoundedRectangle(track.withWidth(2 * radius), trackCornerSize);
    g.fillRect(track.translated(radius, 0.0f).withWidth(blueWidth));

    if (thresholdX && valueX >= *thresholdX)
    {
        setTrackFill(g, slider, track, excessRed, excessRed);
        g.fillRect(track.withLeft(*thresholdX).withRight(valueX));
    }
}

juce::Colour knobColour(const juce::Slider& slider)
{
    if (!slider.isEnabled())
        return juce::Colours::lightgrey;

    const auto colour = juce::Colour(0xff28bcf5).withMultipliedSaturation(slider.hasKeyboardFocus(false) ? 1.3f : 0.9f);
    if (slider.isMouseButtonDown())
        return colour.contrasting(0.2f);
    return slider.isMouseOverOrDragging() ? colour.contrasting(0.1f) : colour;
}
} // namespace

void drawHorizontalTrack(juce::Graphics& g, const juce::Slider& slider, juce::Rectangle<float> area, float radius,
                         double threshold)
{
    const juce::Rectangle track(area.getX() - radius, area.getCentreY() - 0.9f * radius, area.getWidth() + 2 * radius,
                                2 * radius - 1);
    const auto thresholdX = threshold > 0 ? std::optional(slider.getPositionOfValue(threshold)) : std::nullopt;

    if (slider.isEnabled())
        setTrackFill(g, slider, track, juce::Colour(0xffd2d1d1), juce::Colour(0xffadadad));
    else
        g.setColour(juce::Colours::lightgrey);
    g.fillRoundedRectangle(track, trackCornerSize);

    if (slider.isEnabled())
        fillUpToValue(g, slider, track, radius, thresholdX);

    if (thresholdX)
    {
        g.setColour(juce::Colours::grey);
        g.drawLine(*thresholdX, track.getY(), *thresholdX, track.getBottom());
        g.setColour(juce::Colours::lightgrey);
        g.drawLine(*thresholdX + 1, track.getY(), *thresholdX + 1, track.getBottom());
    }

    g.setColour(juce::Colour(0xff8a8a8a));
    g.drawRoundedRectangle(track, trackCornerSize, 1.0f);
}

void drawVerticalTrack(juce::Graphics& g, const juce::Slider& slider, juce::Rectangle<float> area, float radius)
{
    const auto track = area.withSizeKeepingCentre(radius, area.getHeight() + radius);
    juce::Path indent;
    indent.addRoundedRectangle(track, 8.0f);

    g.setGradientFill(juce::ColourGradient::horizontal(tintedTrackColour(slider, valueBlueTint), valueBlue, track));
    g.fillPath(indent);
    g.setColour(juce::Colour(0x4c000000));
    g.strokePath(indent, juce::PathStrokeType(0.5f));
}

void drawValueKnob(juce::Graphics& g, const juce::Slider& slider, juce::Rectangle<float> area, float radius,
                   float position)
{
    const auto centre = slider.isHorizontal() ? area.getCentre().withX(position) : area.getCentre().withY(position);
    juce::LookAndFeel_V2::drawGlassSphere(g, centre.x - radius, centre.y - radius, 2 * radius, knobColour(slider),
                                          knobOutline);
}

void drawRangePointers(juce::Graphics& g, const juce::Slider& slider, juce::Rectangle<float> area, float radius,
                       float minPosition, float maxPosition)
{
    const float size = 2 * radius;
    const auto drawPointer = [&](float x, float y, PointerDirection direction)
    { juce::LookAndFeel_V2::drawGlassPointer(g, x, y, size, knobColour(slider), knobOutline, direction); };

    if (slider.isHorizontal())
    {
        drawPointer(minPosition - std::min(radius, 0.4f * area.getHeight()), std::max(0.0f, area.getCentreY() - size),
                    down);
        drawPointer(maxPosition - radius, std::min(area.getBottom() - size, area.getCentreY()), up);
    }
    else
    {
        drawPointer(std::max(0.0f, area.getCentreX() - size), minPosition - radius, right);
        drawPointer(std::min(area.getRight() - size, area.getCentreX()),
                    maxPosition - std::min(radius, 0.4f * area.getWidth()), left);
    }
}
