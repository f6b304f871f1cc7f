/*
 * Lays out a device's matrix, activates slots from their headings, and marks the active slot and
 * the place under a drag. readDevice puts a new snapshot into the matrix, from which the columns
 * and the row height are worked out once, at construction. Mouse and drag events change the active
 * slot and the hover position, and paintOverChildren tints both over the cells.
 */
#include "ExportMatrixListBox.h"

#include "core/Prompts.h"
#include "view/pages/PageStyle.h"

namespace
{

constexpr int firstSlotColumnId = ExportMatrixListBoxModel::firstSlotColumnId;
constexpr int narrowestColumn = 80;
constexpr int slotColumnWidth = 100;

juce::Colour tint(juce::Colour colour, juce::uint8 alpha)
{
    return colour.withAlpha(alpha);
}

} // namespace

ExportMatrixListBox::ExportMatrixListBox(DeviceEntry device, IDeviceControls& controls)
    : entry(std::move(device)), deviceControls(controls)
{
    // Comes first, since the columns and the row height depend on the names and the slot count
    // that it reads.
    readDevice();
    addColumns();
    // All outputs share one row, so eight of them make it eight stripes high. A device without
    // outputs still gets a height of 1.
    setRowHeight(std::max(1, getChannelCount() * stripeHeight));
    getViewport()->setSingleStepSizes(20, stripeHeight);
    // Clicks on the heading go to the header component, and reach mouseDown only through this.
    getHeader().addMouseListener(this, true);
    setModel(&matrix);
}

ExportMatrixListBox::~ExportMatrixListBox()
{
    // The matrix is a member and dies before the base class, which must not be left with a pointer
    // to it.
    setModel(nullptr);
}

void ExportMatrixListBox::addColumns()
{
    // The -1 sets no maximum width.
    const auto add = [this](const juce::String& title, int id, int width)
    { getHeader().addColumn(title, id, width, narrowestColumn, -1, juce::TableHeaderComponent::visible); };

    const auto& contents = matrix.getContents();
    const juce::Font font(page_style::fontHeight);
    int nameWidth = narrowestColumn;
    for (const auto& name : contents.channelNames)
        nameWidth = std::max(nameWidth, font.getStringWidth(name) + 10);
    add("Channel", ExportMatrixListBoxModel::channelColumnId, nameWidth);

    // With one slot or none there is nothing to number, and the only column stands for slot 0.
    if (contents.slotCount < 2)
        return add("Project", firstSlotColumnId, slotColumnWidth);
    // Slot 0 is shown as "Slot 1" and has column id 2.
    for (unsigned slot = 0; slot < contents.slotCount; ++slot)
        add(juce::String::formatted("Slot %u", slot + 1), firstSlotColumnId + static_cast<int>(slot), slotColumnWidth);
}

void ExportMatrixListBox::readDevice()
{
    DeviceContents contents(entry);
    // After a failure the device is not asked for its active slot, so the old one stays marked.
    // What was read before the failure is shown all the same.
    if (contents.failure)
        Prompts::get().showMessageAsync(Prompts::Icon::WarningIcon, "Export Error",
                                        "Device exception encountered: " + *contents.failure);
    else
        activeSlot = static_cast<int>(entry.device->getActiveSlot());

    matrix.setContents(std::move(contents));
    updateContent();
    repaint();
}

void ExportMatrixListBox::activate(int slot)
{
    // The mark moves only when the device has accepted the slot.
    if (entry.device->setActiveSlot(static_cast<unsigned>(slot)))
        activeSlot = slot;
    repaint();
}

void ExportMatrixListBox::mouseDown(const juce::MouseEvent& event)
{
    const auto inHeader = event.getEventRelativeTo(&getHeader()).getPosition();
    if (!isEnabled() || !getHeader().getLocalBounds().contains(inHeader))
        return;

    // The channel column gives 1 - 2 = -1, and a place without a column 0 - 2 = -2, so both fail
    // the test below.
    const int slot = getHeader().getColumnIdAtX(inHeader.x) - firstSlotColumnId;
    if (juce::isPositiveAndBelow(slot, matrix.getContents().slotCount))
        activate(slot);
}

bool ExportMatrixListBox::isInterestedInDragSource(const SourceDetails& drag)
{
    return drag.description.toString().startsWith(export_drag::filterIn);
}

void ExportMatrixListBox::itemDragMove(const SourceDetails& drag)
{
    // Takes off the viewport's place in the box and adds what is scrolled away: y = 130 with the
    // viewport at 30 and 50 scrolled gives 150 in the row.
    const auto inRow = drag.localPosition - getViewport()->getPosition() + getViewport()->getViewPosition();
    const bool picksRow = drag.description == export_drag::filterInShifted && getChannelCount() > 0;
    // Only a shifted drag picks a stripe. Above the row it counts as stripe 0; below the last one
    // the number may exceed the channels, which later users must check.
    hover(getHeader().getColumnIdAtX(inRow.x), picksRow ? std::max(0, inRow.y) / stripeHeight : none);
}

void ExportMatrixListBox::hover(int columnId, int row)
{
    // Stores the new position and compares it with the old in one step, so a drag that stays in
    // its place causes no repaint.
    if (std::pair(std::exchange(hoverColumnId, columnId), std::exchange(hoverRow, row)) != std::pair(columnId, row))
        repaint();
}

void ExportMatrixListBox::paintOverChildren(juce::Graphics& g)
{
    TableListBox::paintOverChildren(g);

    const auto isSlotColumn = [this](int id) { return id >= firstSlotColumnId && getHeader().isColumnVisible(id); };
    const auto fill = [&](juce::Rectangle<int> area, juce::Colour colour)
    {
        g.setColour(colour);
        g.fillRect(area.getIntersection(getViewport()->getBounds()));
    };

    // An active slot of -1 gives the channel column, which is refused. A number beyond the columns
    // is capped: 7 with three columns becomes id 5, which no column has.
    if (const int activeColumn = firstSlotColumnId + std::min(activeSlot, getHeader().getNumColumns(true));
        isSlotColumn(activeColumn))
    {
        const auto cell = getCellPosition(activeColumn, 0, true);
        fill(cell, tint(juce::Colours::lightgreen, 0x33));
        g.setColour(tint(juce::Colours::lightgreen, 0x7F));
        // The heading lies outside the viewport, to which `fill` clips, so it is painted directly.
        g.fillRect(cell.withY(getHeader().getY()).withHeight(getHeader().getHeight()));
    }

    if (!isSlotColumn(hoverColumnId))
        return;

    const auto cell = getCellPosition(hoverColumnId, 0, true);
    fill(cell, tint(juce::Colours::grey, 0x33));
    if (juce::isPositiveAndBelow(hoverRow, getChannelCount()))
    {
        const auto stripe = cell.withTrimmedTop(hoverRow * stripeHeight).withHeight(stripeHeight);
        fill(stripe, tint(juce::Colours::lightblue, 0x7F));
        // Carries the stripe across the full width, so that the output's name is marked as well.
        fill(stripe.withX(0).withWidth(getWidth()), tint(juce::Colours::grey, 0x33));
    }
}
