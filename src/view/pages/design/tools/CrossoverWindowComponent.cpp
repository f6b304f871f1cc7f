/*
 * Lets the user edit the roll-offs of each channel's target in a table, two rows to a channel. A
 * cell calls a setter, which goes through edit to change the project under its lock and mark that
 * channel's filters stale. Cells read their values back with getRollOff, so the project is the
 * only store. Whether anything changed is remembered and returned when the dialog ends, which
 * tells the page to reload its targets.
 */
#include "CrossoverWindowComponent.h"

#include "CrossoverCells.h"
#include "DesignTools.h"
#include "ToolDialog.h"

#include "model/files/TargetFile.h"

namespace
{

enum Column
{
    // JUCE does not accept 0 as a column id.
    nameColumn = 1,
    enabledColumn,
    frequencyColumn,
    slopeColumn
};

constexpr int rowHeight = 26;
constexpr int bottomMargin = 48;
constexpr int tallest = 600;

unsigned channelOf(int row)
{
    // Rows 4 and 5 both belong to channel 2, the low-pass first.
    return static_cast<unsigned>(row / 2);
}

bool isHighPass(int row)
{
    return row % 2 == 1;
}

auto fieldsOf(kavritoolbox::targetParamS& target, int row)
{
    // std::tie yields references, so the result serves both to read the fields and to assign to
    // them. It must not outlive the target or the lock.
    return isHighPass(row) ? std::tie(target.HPSlopeOn, target.f_HP, target.HPorder)
                           : std::tie(target.LPSlopeOn, target.f_LP, target.LPorder);
}

template <typename Cell>
juce::Component* refreshCell(crossoverWindowComponent& owner, juce::Component* existing, int row)
{
    // The table takes the cell over.
    auto* cell = existing != nullptr ? static_cast<Cell*>(existing) : new Cell(owner);
    cell->setRow(row);
    return cell;
}

} // namespace

bool showCrossoverSettings()
{
    crossoverWindowComponent content;
    runToolDialog("Crossover Settings", content, false);
    return content.hasChangedTargets();
}

crossoverWindowComponent::crossoverWindowComponent()
{
    const auto addColumn = [this](const char* title, Column id, int width)
    {
        table.getHeader().addColumn(title, id, width, width, width,
                                    juce::TableHeaderComponent::visible |
                                        juce::TableHeaderComponent::appearsOnColumnMenu);
    };
    addColumn("Filter", nameColumn, 185);
    addColumn("Enabled", enabledColumn, 60);
    addColumn("Crossover Freqency (Hz)", frequencyColumn, 150);
    addColumn("Filter Slope", slopeColumn, 100);

    table.setColour(juce::ListBox::outlineColourId, juce::Colours::grey);
    table.setOutlineThickness(1);
    table.setRowHeight(rowHeight);
    table.setModel(this);
    addAndMakeVisible(table);

    // The edits are in the project by now, so nothing is left to store.
    applyButton.onClick = [this] { closeToolDialog(*this); };
    addAndMakeVisible(applyButton);
    // Comes last, as it triggers resized. The 2 makes room for the outline above and below. Four
    // channels need 8 rows, or 208 pixels, besides the header and margin; beyond the limit the
    // table scrolls.
    setSize(520, std::min(table.getHeaderHeight() + rowHeight * getNumRows() + bottomMargin + 2, tallest));
}

void crossoverWindowComponent::resized()
{
    table.setBounds(getLocalBounds().withTrimmedBottom(bottomMargin));
    applyButton.setBounds(getWidth() - 110, getHeight() - 40, 100, 30);
}

std::optional<crossoverWindowComponent::RollOff> crossoverWindowComponent::getRollOff(int row) const
{
    const juce::ScopedLock locked(document->lock);
    const auto target = document->chtargets.find(channelOf(row));
    if (target == document->chtargets.end())
        return std::nullopt;
    // Copies the values, so the result can be used after the lock is released.
    return std::make_from_tuple<RollOff>(fieldsOf(target->second, row));
}

void crossoverWindowComponent::edit(int row, const std::function<void(RollOff&)>& change)
{
    const juce::ScopedLock locked(document->lock);
    // getRollOff takes the same lock again, which JUCE's re-entrant CriticalSection permits.
    // Holding it throughout keeps the target from changing between the read and the write.
    const auto before = getRollOff(row);
    if (!before)
        return;

    auto after = *before;
    change(after);
    // Choosing the value already stored must not make the filters stale or mark the project as
    // modified.
    if (after == *before)
        return;

    fieldsOf(document->chtargets.at(channelOf(row)), row) = std::tie(after.enabled, after.cutOffHz, after.order);
    document->getChannelFilters(channelOf(row))->valid = false;
    document->modified = changed = true;
}

void crossoverWindowComponent::setSlopeEnabled(int row, bool on)
{
    edit(row, [=](RollOff& rollOff) { rollOff.enabled = on; });
}

void crossoverWindowComponent::setSlopeOrder(int row, int order)
{
    edit(row, [=](RollOff& rollOff) { rollOff.order = order; });
}

void crossoverWindowComponent::setCrossoverFrequency(int row, float hz)
{
    // A refused value leaves the project alone, and the cell then shows the stored one again.
    if (isAcceptableCutOff(hz, isHighPass(row)))
        edit(row, [=](RollOff& rollOff) { rollOff.cutOffHz = hz; });
}

int crossoverWindowComponent::getNumRows()
{
    return 2 * static_cast<int>(document->channels);
}

void crossoverWindowComponent::paintRowBackground(juce::Graphics& g, int row, int, int, bool)
{
    if (isHighPass(row))
        g.fillAll(juce::Colours::lightblue);
}

void crossoverWindowComponent::paintCell(juce::Graphics& g, int row, int column, int width, int height, bool)
{
    // The other columns are filled by cell components.
    if (column != nameColumn)
        return;

    g.setColour(juce::Colours::black);
    g.drawText(document->getChannelInfo(channelOf(row)).name + (isHighPass(row) ? " - Highpass" : " - Lowpass"), 2, 0,
               width - 4, height, juce::Justification::centredLeft, true);
}

juce::Component* crossoverWindowComponent::refreshComponentForCell(int row, int column, bool, juce::Component* existing)
{
    switch (column)
    {
    case enabledColumn:
        return refreshCell<filterEnabledCustomComponent>(*this, existing, row);
    case frequencyColumn:
        return refreshCell<filterFrequencyCustomComponent>(*this, existing, row);
    case slopeColumn:
        return refreshCell<filterSlopeCustomComponent>(*this, existing, row);
    default:
        return nullptr;
    }
}
