#include "ChannelButton.h"

#include "ChannelAreaLook.h"
#include "view/look/Drawing.h"

using channel_area::cornerSize;
using channel_area::rowHeight;

namespace
{
struct Shading
{
    juce::uint32 top, bottom;
};

constexpr Shading normalShading{0xff499ed7, 0xff0d7fcc};
constexpr Shading hoveredShading{0xff419bd6, 0xff2a7094};
constexpr Shading pressedShading{0xffffcf4d, 0xffe48300};

const juce::Colour outlineColour{0xff5f5f5f};
const juce::Colour markerColour{0xffd4710a};
const juce::Colour noEqTextColour{0xffb6b6b6};

constexpr int markerWidth = 4;
constexpr int captionIndent = 30;
constexpr float separatorIndent = 15;

/** A hand that trembles less than this still clicks. */
constexpr int dragThreshold = 4;
} // namespace

ChannelButton::ChannelButton(const juce::String& caption, bool withoutEq) : Component(caption), isNoEq(withoutEq)
{
    setRepaintsOnMouseActivity(true);
    addChildComponent(removeButton);
    removeButton.clicked = [this] { removeRequested(); };
}

void ChannelButton::showGroup(const std::vector<ChannelButton*>& memberRows, bool isActiveGroup)
{
    members = memberRows;
    setRole(false, isActiveGroup, isActiveGroup && !members.empty());
    for (auto* row : members)
    {
        row->members.clear();
        row->setRole(true, false, isActiveGroup);
        addAndMakeVisible(row);
    }
    resized();
}

void ChannelButton::setRole(bool asMemberRow, bool selected, bool detachable)
{
    isMemberRow = asMemberRow;
    isSelected = selected;
    removeButton.setVisible(detachable);
    setInterceptsMouseClicks(!asMemberRow, true);
    setMouseCursor(selected ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
    repaint();
}

void ChannelButton::resized()
{
    int y = 0;
    for (auto* row : members)
        row->setBounds(0, y += rowHeight, getWidth(), rowHeight - 2 * margin);

    constexpr int side = ChannelRemoveButton::side;
    removeButton.setBounds(getWidth() - side - 4 * margin, 0, side, side);
}

void ChannelButton::mouseDrag(const juce::MouseEvent& event)
{
    if (isSelected || !isPressed || event.getDistanceFromDragStart() < dragThreshold)
        return;

    isPressed = false;
    repaint();
    if (auto* area = juce::DragAndDropContainer::findParentDragContainerFor(this))
        area->startDragging(getName(), this, juce::ScaledImage(), false, nullptr, &event.source);
}

void ChannelButton::mouseUp(const juce::MouseEvent&)
{
    if (std::exchange(isPressed, false))
        clicked();
}

void ChannelButton::paint(juce::Graphics& g)
{
    if (isMemberRow)
    {
        g.setColour(juce::Colours::white);
        g.drawLine(separatorIndent, 1, static_cast<float>(getWidth()) - separatorIndent, 1, 0.5f);
    }
    else if (isSelected)
        paintSelected(g);
    else
        paintUnselected(g);

    paintCaption(g);
}

void ChannelButton::paintSelected(juce::Graphics& g) const
{
    g.setGradientFill(channel_area::shading(static_cast<float>(-getY()), static_cast<float>(getParentHeight())));
    g.fillAll();
    g.setColour(markerColour);
    g.fillRect(getLocalBounds().removeFromRight(markerWidth));
}

void ChannelButton::paintUnselected(juce::Graphics& g) const
{
    const auto body = getLocalBounds().withTrimmedLeft(2 * margin).reduced(0, margin).toFloat();
    const auto shading = isPressed ? pressedShading : isMouseOver() ? hoveredShading : normalShading;

    g.setGradientFill(
        verticalGradient(shading.top, shading.bottom, members.empty() ? body.getHeight() : body.getBottom() + margin));
    g.fillRoundedRectangle(body, cornerSize);
    g.setColour(outlineColour);
    g.drawRoundedRectangle(body, cornerSize, 1);
}

void ChannelButton::paintCaption(juce::Graphics& g) const
{
    const juce::Font font(channel_area::fontHeight, isNoEq ? juce::Font::italic : juce::Font::plain);
    auto row = getLocalBounds().withHeight(rowHeight);

    // A long caption moves left as far as centring takes it. One that cannot fit is cut short instead.
    const int centredX = (getWidth() - font.getStringWidth(getName())) / 2;
    row.setLeft(centredX >= 0 ? std::min(centredX, captionIndent) : captionIndent);
    if (removeButton.isVisible())
        row.setRight(removeButton.getX());

    g.setFont(font);
    g.setColour(isNoEq ? noEqTextColour : juce::Colours::white);
    g.drawText(getName(), row, juce::Justification::centredLeft, true);
}
