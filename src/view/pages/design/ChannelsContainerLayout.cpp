/*
 * Divides the area into charts on the left and a column of group buttons on the right, and paints
 * the background of both. Each view gets the same chart bounds, as one leader is shown at a time.
 * The buttons are stacked in the order of the group table, and layoutButtons() has to run again
 * when the size, the grouping or the active group changes.
 */
#include "ChannelsContainer.h"

#include "ChannelAreaLook.h"
#include "core/ResourceManager.h"

#include <ranges>

using channel_area::cornerSize;
using channel_area::rowHeight;

namespace
{
constexpr int panelPercent = 15;
constexpr int minPanelWidth = 150;
constexpr int maxPanelWidth = 200;
constexpr int firstButtonY = 28;
constexpr int headingMargin = 2;
constexpr int headingIndent = 30;
constexpr float busyOpacity = 0.7f;

const juce::Colour frameColour{0xff6d8da3};
const juce::Colour headingColour{0xff009ebc};
const juce::Colour headingRuleColour{0xff808080};

void paintHeading(juce::Graphics& g, juce::Rectangle<int> heading)
{
    g.setColour(headingColour);
    g.fillRoundedRectangle(heading.toFloat(), cornerSize);
    // This covers the lower rounded corners, so that the heading is round at the top alone and
    // meets the rule below it squarely.
    g.fillRect(heading.toFloat().withTrimmedTop(cornerSize));
    g.setColour(headingRuleColour);
    g.fillRect(heading.withY(heading.getBottom()).withHeight(1));

    g.setColour(juce::Colours::white);
    g.setFont(juce::Font(channel_area::fontHeight, juce::Font::bold));
    g.drawText("Channels", heading.withTrimmedLeft(headingIndent), juce::Justification::centredLeft, false);
}
} // namespace

void ChannelsContainer::setBusy(bool isBusy)
{
    busy = isBusy;
    setAlpha(busy ? busyOpacity : 1.0f);
}

juce::Rectangle<int> ChannelsContainer::getChartBounds() const
{
    // A width of 1200 gives a panel of 180. At 800 the share would be 120 and is raised to 150; at
    // 1600 it would be 240 and is cut to 200.
    return getLocalBounds().withTrimmedRight(std::clamp(getWidth() * panelPercent / 100, minPanelWidth, maxPanelWidth));
}

void ChannelsContainer::paintBackground(juce::Graphics& g) const
{
    const auto charts = getChartBounds().toFloat();
    g.setGradientFill(channel_area::shading(0, charts.getHeight()));
    g.fillRoundedRectangle(charts, cornerSize);
    g.setColour(frameColour);
    g.drawRoundedRectangle(charts, cornerSize, 1);

    paintHeading(
        g, getLocalBounds().withLeft(getChartBounds().getRight()).withHeight(rowHeight).reduced(headingMargin, 0));
}

/** The charts repaint often, and the background under them only changes with the size. */
void ChannelsContainer::paint(juce::Graphics& g)
{
    if (groups.empty())
        return;

    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // The cache is sized in physical pixels to stay sharp: 1000 units at a scale of 1.5 take 1500
    // pixels. It is painted enlarged and drawn back at the inverse scale.
    const auto pixels = (getLocalBounds().toFloat() * scale).getSmallestIntegerContainer();
    if (paintCache.getBounds() != pixels || !juce::approximatelyEqual(paintCacheScale, scale))
    {
        paintCache = createSoftwareImage(pixels.getWidth(), pixels.getHeight());
        paintCacheScale = scale;
        juce::Graphics cache(paintCache);
        cache.addTransform(juce::AffineTransform::scale(scale));
        paintBackground(cache);
    }

    g.drawImageTransformed(paintCache, juce::AffineTransform::scale(1 / paintCacheScale));
}

void ChannelsContainer::resized()
{
    for (const auto& view : std::views::values(views))
        view->setBounds(getChartBounds());
    layoutButtons();
}

void ChannelsContainer::layoutButtons()
{
    constexpr int margin = ChannelButton::margin;
    // The column starts two units inside the chart area, so that the buttons overlap its edge.
    const auto column = getLocalBounds().withLeft(getChartBounds().getRight()).translated(-margin, 0);

    int y = firstButtonY;
    for (const auto& [id, channels] : groups)
    {
        std::vector<ChannelButton*> rows;
        for (const unsigned member : std::views::drop(channels, 1))
            rows.push_back(&views.at(member)->button);

        auto& button = views.at(channels.front())->button;
        const bool isActive = id == activeGroupId;
        // A leader that was a row until now may still be a child of another button; adding it here
        // brings it back to this component.
        addAndMakeVisible(button);
        button.showGroup(rows, isActive);
        // The active button is four units wider, which takes its right end past the column and
        // this component's edge, where it is clipped. A leader with two members is three rows
        // high.
        button.setBounds(column.getX(), y, column.getWidth() + (isActive ? 2 * margin : 0),
                         rowHeight * button.getRowCount());
        y = button.getBottom();
    }
}
