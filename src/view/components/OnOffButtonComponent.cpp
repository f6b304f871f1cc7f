/*
 * Paints a switch from two images that resized() renders in advance, so a step of the slide only
 * places the knob anew. A click sets the target, and the timer then moves the position towards it
 * one step per tick. getKnobX() derives the knob's place from the position.
 * setStateWithoutSliding() sets position and target together and so skips the slide.
 */
#include "OnOffButtonComponent.h"

#include "core/ResourceManager.h"
#include "view/look/Drawing.h"

namespace
{
constexpr int stepPeriodMs = 20;
constexpr float cornerSize = 5.0f;
constexpr float gradientHeight = 23.0f;
const juce::Colour outlineColour{0xffa0a0a0};

juce::ColourGradient greyShading()
{
    return verticalGradient(0xffdcdcdc, 0xffafafaf, gradientHeight);
}

juce::Image renderBackground(int width, int height)
{
    // The halves meet with square ends.
    constexpr float jointWidth = 10.0f;
    const auto bounds = juce::Rectangle(width, height).toFloat();
    // The knob moves in whole pixels, so the halves meet at a whole pixel too.
    const int wholeHalf = width / 2;
    const auto middle = static_cast<float>(wholeHalf);
    const auto half = bounds.reduced(0.5f).withWidth(bounds.getWidth() / 2);

    auto image = createSoftwareImage(width, height);
    juce::Graphics g(image);
    g.setGradientFill(verticalGradient(0xffa0b7d3, 0xff1e5597, gradientHeight));
    g.fillRoundedRectangle(half, cornerSize);
    // Squares off the blue half's rounded end. At a width of 101 the middle is 50: this covers x
    // 40 to 50, and the grey half, drawn later, covers the blue that reaches past 50.
    g.fillRect(half.withX(middle - jointWidth).withWidth(jointWidth));
    g.setGradientFill(greyShading());
    g.fillRoundedRectangle(half.translated(middle, 0.0f), cornerSize);
    g.fillRect(bounds.withX(middle).withWidth(jointWidth));

    const auto textArea = bounds.reduced(8.0f, 0.0f);
    g.setFont(16.0f);
    g.setColour(juce::Colours::white);
    g.drawText("On", textArea, juce::Justification::centredLeft, false);
    g.setColour(juce::Colours::black);
    g.drawText("Off", textArea, juce::Justification::centredRight, false);

    g.setColour(outlineColour);
    g.drawRoundedRectangle(bounds.reduced(0.5f), cornerSize, 1.0f);
    return image;
}

juce::Image renderKnob(int width, int height)
{
    // The width must match getKnobX(). At a width of 100 the knob is 52 wide and travels 48
    // pixels, so its right edge stops at exactly 100.
    const auto bounds = juce::Rectangle(width / 2 + 2, height).toFloat();

    // One pixel larger each way, since the outline is centred on the knob's edge and reaches half
    // a pixel beyond it.
    auto image = createSoftwareImage(width + 1, height + 1);
    juce::Graphics g(image);
    g.setGradientFill(greyShading());
    g.fillRoundedRectangle(bounds, cornerSize);
    g.setColour(outlineColour);
    g.drawRoundedRectangle(bounds, cornerSize, 1.0f);
    return image;
}
} // namespace

void OnOffButtonComponent::setStateWithoutSliding(bool on)
{
    setToggleState(on, juce::dontSendNotification);
    // With both equal, a slide that is still running ends at its next tick.
    position = target = on ? steps : 0;
    repaint();
}

void OnOffButtonComponent::paint(juce::Graphics& g)
{
    g.drawImageAt(background, 0, 0);
    g.drawImageAt(knob, getKnobX(), 0);
    if (!isEnabled())
        g.fillAll(juce::Colour(0x7fd3d3d3));
}

void OnOffButtonComponent::resized()
{
    // An image needs at least one pixel each way.
    if (getLocalBounds().isEmpty())
        return;

    background = renderBackground(getWidth(), getHeight());
    knob = renderKnob(getWidth(), getHeight());
}

void OnOffButtonComponent::clicked()
{
    // The toggle state has already changed when this is called. A disabled switch heads for "Off"
    // whatever its state.
    target = getToggleState() && isEnabled() ? steps : 0;
    if (target != position)
        startTimer(stepPeriodMs);
}

void OnOffButtonComponent::timerCallback()
{
    // A full slide takes four ticks, or 80 ms, and the fifth stops the timer. A click midway turns
    // the knob round from where it is.
    if (position == target)
        stopTimer();
    else
        position += position < target ? 1 : -1;
    repaint();
}
