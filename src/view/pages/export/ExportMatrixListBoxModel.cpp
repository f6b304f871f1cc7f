/*
 * Makes and draws the cells of the table's one row. Each cell shares ownership of the snapshot
 * that it was made from, so it can still paint after setContents has put another in its place. At
 * the next refresh the differing pointers show that the cell is outdated, and a new one is built.
 */
#include "ExportMatrixListBoxModel.h"

#include "ExportTiles.h"

#include "view/pages/PageStyle.h"

namespace
{

using Contents = std::shared_ptr<const DeviceContents>;

struct Cell : juce::Component
{
    explicit Cell(Contents shown) : contents(std::move(shown)) {}

    void paintStripes(juce::Graphics& g, juce::uint8 evenAlpha, juce::uint8 oddAlpha) const
    {
        for (int channel = 0; channel < contents->channelNames.size(); ++channel)
        {
            g.setColour(juce::Colours::lightblue.withAlpha(channel % 2 == 0 ? evenAlpha : oddAlpha));
            g.fillRect(stripe(channel));
        }
        g.setColour(juce::Colours::lightgrey);
        // A line one pixel wide at the right edge separates the columns.
        g.fillRect(getLocalBounds().removeFromRight(1));
    }

    // Names and stripes are both placed by this, which keeps them aligned across the columns.
    juce::Rectangle<int> stripe(int channel) const { return {0, stripeHeight * channel, getWidth(), stripeHeight}; }

    const Contents contents;
};

struct ExportChannelListComponent final : Cell
{
    using Cell::Cell;

    void paint(juce::Graphics& g) override
    {
        paintStripes(g, 0x0C, 0x33);
        g.setColour(juce::Colours::darkblue);
        g.setFont(page_style::fontHeight);
        for (int channel = 0; const auto& name : contents->channelNames)
            g.drawText(name, stripe(channel++), juce::Justification::centred);
    }
};

struct ExportSlotListComponent final : Cell
{
    ExportSlotListComponent(Contents shown, unsigned slot) : Cell(std::move(shown))
    {
        // One slot may hold several sets and gets a tile for each; a slot without any shows only
        // its stripes.
        for (const auto& set : contents->sets)
            if (set.slot == slot)
                addAndMakeVisible(tiles.add(std::make_unique<ExportFilterSetComponent>(set)));
    }

    void paint(juce::Graphics& g) override { paintStripes(g, 0x05, 0x19); }

    void resized() override
    {
        // A tile's bounds depend on the width of the cell, so they are worked out again at each
        // change of size.
        for (auto* tile : tiles)
            tile->setBounds(tile->getBoundsIn(getWidth()));
    }

    juce::OwnedArray<ExportFilterSetComponent> tiles;
};

} // namespace

juce::Component* ExportMatrixListBoxModel::refreshComponentForCell(int, int columnId, bool, juce::Component* existing)
{
    // The table also asks when it scrolls, which must not take a tile from under a drag.
    std::unique_ptr<Cell> cell(static_cast<Cell*>(existing));
    // Compares the pointers, not the contents: even an identical new reading replaces the cells.
    // An outdated cell is deleted at the return, as the table leaves that to its model.
    if (cell != nullptr && cell->contents == contents)
        return cell.release();

    if (columnId == channelColumnId)
        return new ExportChannelListComponent(contents);
    // Column id 2 is slot 0.
    return new ExportSlotListComponent(contents, static_cast<unsigned>(columnId - firstSlotColumnId));
}
