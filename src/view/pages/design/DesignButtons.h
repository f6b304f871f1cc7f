#pragma once

#include "view/components/StandardButton.h"

/** The tool buttons under the charts. Those that this edition lacks exist, but are on no page. */
struct DesignButtons
{
    static constexpr int height = 30;
    static constexpr int gap = 10;

    explicit DesignButtons(juce::Component& frame);

    /** `overflow` is the middle of a second row, for a button whose own place is taken. */
    void layOut(juce::Rectangle<int> row, juce::Point<int> overflow);

    void updateEnabled(bool jobsRunning, bool filtersValid);

    StandardButton createFilters;
    StandardButton saveFilter{"Save Filter"};
    StandardButton autoTarget;
    StandardButton loadTarget{"Load Target"};
    StandardButton saveTarget{"Save Target"};
    StandardButton crossovers{"CrossOvers"};
    StandardButton delayAndGain{"Delay/Gain"};
    StandardButton exportSpectrum{"Export Spectrum"};
};
