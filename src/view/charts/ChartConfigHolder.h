#pragma once

#include "model/ChartControlsConfig.h"

#include <boost/signals2/signal.hpp>

/** Keeps what a project remembers of a chart: its legend's states, which view is shown, and its zoom list. */
class ChartConfigHolder
{
public:
    virtual ~ChartConfigHolder() = default;

    const chart::ChartControlsConfig& getConfig() const { return config; }

    /** Sets the states without reporting them, and replays the zoom list. */
    virtual void applyConfig(chart::ChartControlsConfig newConfig, bool linked) = 0;

    /** Gives a group member's series the states of the configuration, without reporting them. */
    virtual void setGroupMemberStates(const chart::ChartControlsConfig& states, unsigned member) = 0;

    /** Reads the series' states into the configuration and announces it. */
    virtual void storeConfig() = 0;

    /** Carries a copy of the configuration after each change. */
    boost::signals2::signal<void(chart::ChartControlsConfig)> configChanged;

protected:
    void announceConfig() { configChanged(config); }

    chart::ChartControlsConfig config;
};
