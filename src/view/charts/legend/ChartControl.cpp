#include "ChartControl.h"

#include "core/ResourceManager.h"

using chart::State;

namespace
{
constexpr int margin = 6;
constexpr int spacing = 8;
constexpr int iconToText = 3;
constexpr int sampleLength = 17;
constexpr float sampleThickness = 4;
constexpr float hoverFrameThickness = 0.4f;
} // namespace

ChartControl::ChartControl(ChartControlSource& series) : source(series)
{
    setName(source.getCaption());
    setRepaintsOnMouseActivity(true);
}

int ChartControl::getPreferredWidth() const
{
    return margin + getIcon().getWidth() + getTextWidth() + sampleLength + 3 * spacing;
}

void ChartControl::paint(juce::Graphics& g)
{
    if (source.isLocked())
        return;

    const auto icon = getIcon();
    g.drawImageAt(icon, margin, margin);

    const int textLeft = margin + icon.getWidth() + iconToText;
    g.setColour(juce::Colours::white);
    g.setFont(getTextFont());
    g.drawText(source.getCaption(), getLocalBounds().withX(textLeft), juce::Justification::centredLeft, false);

    const auto sampleStart = juce::Point(textLeft + getTextWidth() + spacing, getHeight() / 2).toFloat();
    g.setColour(source.getColour());
    g.drawLine({sampleStart, sampleStart.translated(sampleLength, 0)}, sampleThickness);

    if (isMouseOver() && isSwitchable())
    {
        g.setColour(juce::Colours::whitesmoke);
        g.drawRect(getLocalBounds().toFloat(), hoverFrameThickness);
    }
}

void ChartControl::mouseDown(const juce::MouseEvent&)
{
    if (isSwitchable())
        source.setState(source.getState() == State::on ? State::off : State::on, true);
}

bool ChartControl::isSwitchable() const
{
    return source.getState() == State::on || source.getState() == State::off;
}

juce::Image ChartControl::getIcon() const
{
    switch (source.getState())
    {
    case State::on:
        return getImage(ImageId::checkboxTrue);
    case State::lockedOn:
        return getImage(ImageId::checkboxTrueDisabled);
    case State::noData:
        return getImage(ImageId::checkboxFalseDisabled);
    default:
        return getImage(ImageId::checkboxFalse);
    }
}

int ChartControl::getTextWidth() const
{
    return static_cast<int>(getTextFont().getStringWidthFloat(source.getCaption()));
}
