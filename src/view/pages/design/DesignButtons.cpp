/*
 * Creates the tool buttons, puts those that the feature switches offer on the page and places them
 * in a row. Visibility doubles as the record of what is offered: the constructor sets it, and
 * layOut() reads it to choose the spacing and the place of the last button.
 */
#include "DesignButtons.h"

#include "core/Features.h"

namespace
{
constexpr int buttonWidth = 100;
} // namespace

DesignButtons::DesignButtons(juce::Component& frame)
    : createFilters(features::directExport.get() ? "Create filters" : "Optimize"),
      autoTarget(features::targetToggle.get() ? "Toggle Target" : "Auto Target")
{
    const bool hasTargetFiles = !features::targetToggle.get();
    const std::pair<StandardButton&, bool> offered[] = {{createFilters, true},
                                                        {saveFilter, features::filterFile.get()},
                                                        {autoTarget, true},
                                                        {loadTarget, hasTargetFiles},
                                                        {saveTarget, hasTargetFiles},
                                                        {crossovers, features::crossovers.get()},
                                                        {delayAndGain, features::delayAndGain.get()},
                                                        {exportSpectrum, features::spectrumExport.get()}};
    for (const auto& [button, isOffered] : offered)
        if (isOffered)
            frame.addAndMakeVisible(button);

    // Saving stays off until updateEnabled() reports valid filters.
    saveFilter.setEnabled(false);
}

void DesignButtons::layOut(juce::Rectangle<int> row, juce::Point<int> overflow)
{
    const bool exportsDirectly = features::directExport.get();
    // The two buttons swap ends with direct export, which puts creating the filters at the far
    // right.
    auto& leftmost = exportsDirectly ? exportSpectrum : createFilters;
    auto& rightmost = exportsDirectly ? createFilters : exportSpectrum;
    const std::array fromLeft{&leftmost, &saveFilter, &autoTarget, &loadTarget, &saveTarget, &crossovers};

    // In a narrow window the gaps give way, so that the row stays clear of a button at its right end.
    int pitch = buttonWidth + gap;
    // A row 800 wide allows 700 / 6 = 116, which is capped at the usual 110. At 740 the pitch is
    // 106, and at 700 it is 100, where the sixth button ends just as the rightmost begins. The
    // lower limit keeps neighbours from overlapping.
    if (rightmost.isVisible())
        pitch = std::clamp((row.getWidth() - buttonWidth) / static_cast<int>(fromLeft.size()), buttonWidth, pitch);

    auto place = row.withWidth(buttonWidth);
    rightmost.setBounds(place.withRightX(row.getRight()));
    for (auto* button : fromLeft)
    {
        // Hidden buttons are placed too and use up their share of the row, so the crossover
        // button's bounds are valid below even if it is not shown.
        button->setBounds(place);
        place.translate(pitch, 0);
    }
    delayAndGain.setBounds(crossovers.isVisible() ? place.withCentre(overflow) : crossovers.getBounds());
}

void DesignButtons::updateEnabled(bool jobsRunning, bool filtersValid)
{
    for (auto* button : {&createFilters, &autoTarget, &loadTarget, &saveTarget, &crossovers, &delayAndGain})
        button->setEnabled(!jobsRunning);
    saveFilter.setEnabled(!jobsRunning && filtersValid);
}
