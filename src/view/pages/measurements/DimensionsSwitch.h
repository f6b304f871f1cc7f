#pragma once

#include "DView.h"

#include <boost/signals2/signal.hpp>
#include <juce_gui_basics/juce_gui_basics.h>

/** The list from which the user picks the direction of view. */
class DimensionsSwitch final : public juce::Component, public DView
{
public:
    static constexpr int width = 160;
    static constexpr int height = 25;

    DimensionsSwitch();

    /** The user's pick; changeMode does not emit it. */
    boost::signals2::signal<void(ViewMode)> viewModeChanged;

private:
    void setViewMode(ViewMode newMode) override { combo.setSelectedId(newMode, juce::dontSendNotification); }
    void comboBoxChanged();

    juce::ComboBox combo{"RoomView"};
};
