/*
 * Provides the cells that the crossover table places in its rows. The shared base holds the
 * widget, the table and the current row; derived classes add the reaction to a change and the way
 * a value is shown. JUCE reuses cells while the table scrolls, so setRow must run whenever a cell
 * is assigned to a row, and callbacks read `row` at the time of the event.
 */
#pragma once

#include "CrossoverWindowComponent.h"

/** A cell of the crossover table around one widget. Showing a row's value is no edit. */
template <typename Widget>
class CrossoverCell : public juce::Component
{
public:
    explicit CrossoverCell(crossoverWindowComponent& table) : owner(table) { addAndMakeVisible(widget); }

    void setRow(int newRow)
    {
        row = newRow;
        const auto rollOff = owner.getRollOff(row);
        /* Without a target there is nothing to edit, so the widget is disabled and shows the
           defaults in place of the previous row's value. */
        widget.setEnabled(rollOff.has_value());
        show(rollOff.value_or(crossoverWindowComponent::RollOff()));
    }

    void resized() override { widget.setBounds(getLocalBounds().reduced(2)); }

protected:
    virtual void show(const crossoverWindowComponent::RollOff& rollOff) = 0;

    crossoverWindowComponent& owner;
    Widget widget;
    int row = 0;
};

class filterEnabledCustomComponent final : public CrossoverCell<juce::ToggleButton>
{
public:
    explicit filterEnabledCustomComponent(crossoverWindowComponent& table);

private:
    void show(const crossoverWindowComponent::RollOff& rollOff) override;
};

class filterFrequencyCustomComponent final : public CrossoverCell<juce::Label>
{
public:
    explicit filterFrequencyCustomComponent(crossoverWindowComponent& table);

private:
    void show(const crossoverWindowComponent::RollOff& rollOff) override;
};

class filterSlopeCustomComponent final : public CrossoverCell<juce::ComboBox>
{
public:
    explicit filterSlopeCustomComponent(crossoverWindowComponent& table);

private:
    void show(const crossoverWindowComponent::RollOff& rollOff) override;
};
