#pragma once

#include "BindableSeries.h"
#include "IChannel.h"
#include "view/charts/ChartTypes.h"

/** A series as its legend entry sees it. */
class ChartControlSource : public BindableSeries, public IChannel
{
public:
    /** The legend puts higher ids first. */
    ChartControlSource(juce::String name, unsigned legendId) : caption(std::move(name)), id(legendId) {}

    const juce::String& getCaption() const { return caption; }

    /** The series' role within its chart. Set it before the series joins a chart, whose legend it orders. */
    void setId(unsigned newId) { id = newId; }
    unsigned getId() const { return id; }

    /** The channel whose data the series shows; the chart sets it when the series joins. */
    unsigned getChannel() const override { return channel; }

    /** A locked series keeps its state and hides instead. Only a master passes on the notice. */
    void setState(chart::State newState, bool notify)
    {
        if (locked)
            onStateChanged(chart::State::off, notify);
        else if (std::exchange(state, newState) != newState)
            onStateChanged(newState, notify);
    }
    chart::State getState() const { return state; }

    /** `off` keeps the series off when its data arrives; anything else switches it on. */
    void setRestoreState(chart::State newState) { restoreState = newState; }
    chart::State getRestoreState() const { return restoreState; }

    /** For good. */
    void lock() { locked = true; }
    bool isLocked() const { return locked; }

    void setColour(juce::Colour newColour) { colour = newColour; }
    juce::Colour getColour() const { return colour; }

protected:
    virtual void onStateChanged(chart::State newState, bool notify) = 0;

    unsigned channel = 0;

private:
    juce::String caption;
    unsigned id;
    chart::State state = chart::State::noData;
    chart::State restoreState = chart::State::noData;
    bool locked = false;
    juce::Colour colour = juce::Colours::white;
};
