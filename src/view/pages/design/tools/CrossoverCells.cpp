/*
 * Connects the widgets of the crossover table to the project through their owner. A user's change
 * calls a setter of the table with the cell's current row, and show puts a stored value back into
 * the widget without notification, so displaying a value does not trigger another edit.
 */
#include "CrossoverCells.h"

#include "view/pages/PageStyle.h"

using RollOff = crossoverWindowComponent::RollOff;

filterEnabledCustomComponent::filterEnabledCustomComponent(crossoverWindowComponent& table) : CrossoverCell(table)
{
    widget.onClick = [this] { owner.setSlopeEnabled(row, widget.getToggleState()); };
}

void filterEnabledCustomComponent::show(const RollOff& rollOff)
{
    widget.setToggleState(rollOff.enabled, juce::dontSendNotification);
}

filterFrequencyCustomComponent::filterFrequencyCustomComponent(crossoverWindowComponent& table) : CrossoverCell(table)
{
    widget.setName("cutOff");
    widget.setFont(page_style::fontHeight);
    widget.setJustificationType(juce::Justification::centred);
    // One or two clicks open the editor, and losing focus keeps the typed text.
    widget.setEditable(true, true, false);
    widget.onTextChange = [this]
    {
        // JUCE reads a text that is no number as 0.
        if (const auto text = widget.getText().trimStart();
            text.initialSectionContainingOnly("+-.0123456789").containsAnyOf("0123456789"))
            owner.setCrossoverFrequency(row, text.getFloatValue());
        // Shows the stored value again, so a refused entry reverts and an accepted one appears
        // with one decimal.
        setRow(row);
    };
}

void filterFrequencyCustomComponent::show(const RollOff& rollOff)
{
    widget.setText(juce::String(rollOff.cutOffHz, 1), juce::dontSendNotification);
}

filterSlopeCustomComponent::filterSlopeCustomComponent(crossoverWindowComponent& table) : CrossoverCell(table)
{
    // An item's id is the filter's order.
    widget.addItem("12 dB/Oct", 2);
    widget.addItem("24 dB/Oct", 4);
    widget.addItem("36 dB/Oct", 6);
    widget.addItem("48 dB/Oct", 8);
    widget.onChange = [this] { owner.setSlopeOrder(row, widget.getSelectedId()); };
}

void filterSlopeCustomComponent::show(const RollOff& rollOff)
{
    // A row without a target has order 0, which selects no item.
    widget.setSelectedId(rollOff.order, juce::dontSendNotification);
}
