/*
 * Edits gains and delays in a dialog, working on the rows' labels until OK is pressed. Opening and
 * Reset fill the labels through showValues; OK runs store, which compares them with the project
 * and writes the differences, while Cancel just closes. The rows are indexed by channel number, so
 * they must stay in the order of the channels.
 */
#include "DelayGainPopup.h"

#include "DesignTools.h"
#include "ToolDialog.h"

#include "dsp/design/DesignState.h"

namespace
{

constexpr int barHeight = 25;

} // namespace

void showDelayGainEditor()
{
    DelayGainPopup popup;
    runToolDialog({}, popup, true);
}

DelayGainPopup::DelayGainPopup()
{
    for (const unsigned channel : allChannels(*document))
    {
        auto& row = *rows.add(std::make_unique<DelayGainChannel>(channel, document->getChannelInfo(channel).name));
        // The container's height so far is the next row's top: 0, 24, 48 and so on.
        row.setTopLeftPosition(0, rowContainer.getHeight());
        rowContainer.setSize(row.getWidth(), row.getBottom());
        rowContainer.addAndMakeVisible(row);
    }
    // With false the viewport does not delete the container, which is a member here.
    viewport.setViewedComponent(&rowContainer, false);
    viewport.setScrollBarsShown(true, false);
    // Needs the rows to exist already.
    showValues(document->gainDelayInFilter);

    // Brings back the calibration's values and clears the switch, but the project keeps its own
    // until OK.
    resetButton.onClick = [this] { showValues(false); };
    cancelButton.onClick = [this] { closeToolDialog(*this); };
    okButton.onClick = [this]
    {
        store();
        closeToolDialog(*this);
    };

    for (auto* child :
         std::initializer_list<Component*>{&viewport, &preComputeSwitch, &resetButton, &cancelButton, &okButton})
        addAndMakeVisible(child);
    setSize(300, 400);
}

void DelayGainPopup::showValues(bool overrides)
{
    preComputeSwitch.setToggleState(overrides, juce::dontSendNotification);

    const juce::ScopedLock locked(document->lock);
    for (int channel = 0; channel < rows.size(); ++channel)
        if (const auto data = document->findChannelData(static_cast<unsigned>(channel)))
            rows[channel]->show(overrides ? data->gainOverride_dB : data->gainCorrection_dB,
                                overrides ? data->delayOverride_ms : data->delayCorrection_ms);
}

void DelayGainPopup::store()
{
    const juce::ScopedLock locked(document->lock);
    const bool builtIn = preComputeSwitch.getToggleState();
    // Must be compared before the new setting is stored. Switching it either way changes what each
    // filter has to contain, so all become stale.
    if (builtIn != document->gainDelayInFilter)
        setFiltersValid(*document, false);
    document->set(document->gainDelayInFilter, builtIn);

    for (const unsigned channel : allChannels(*document))
    {
        const auto data = document->findChannelData(channel);
        const auto& row = *rows[static_cast<int>(channel)];
        // The labels hold one decimal, so a stored -3.26 reads back as -3.3 and counts as changed.
        if (data == nullptr || (data->gainOverride_dB == row.getGainDb() && data->delayOverride_ms == row.getDelayMs()))
            continue;

        // Labels are stored as overrides, whichever pair of values showValues had put in them.
        document->set(data->gainOverride_dB, row.getGainDb());
        document->set(data->delayOverride_ms, row.getDelayMs());
        // Otherwise gain and delay are not part of the filter, and it stays valid.
        if (builtIn)
            document->getChannelFilters(channel)->valid = false;
    }
}

void DelayGainPopup::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::white);
    g.setColour(juce::Colours::black);

    // The headings use the rows' column widths to line up with them, and fit in the strip that
    // resized leaves free at the top.
    auto headings = getLocalBounds().removeFromTop(DelayGainChannel::rowHeight);
    g.drawText("Channel", headings.removeFromLeft(DelayGainChannel::nameWidth), juce::Justification::centred);
    for (const auto* heading : {"Gain (dB)", "Delay (ms)"})
        g.drawText(heading, headings.removeFromLeft(DelayGainChannel::valueWidth), juce::Justification::centredLeft);
}

void DelayGainPopup::resized()
{
    // Each strip is cut from what remains: at a height of 400, the headings, buttons and switch
    // take 25 each and the viewport gets 325.
    auto area = getLocalBounds().withTrimmedTop(barHeight);
    auto buttons = area.removeFromBottom(barHeight);
    preComputeSwitch.setBounds(area.removeFromBottom(barHeight));
    viewport.setBounds(area);

    resetButton.setBounds(buttons.removeFromLeft(getWidth() / 3));
    cancelButton.setBounds(buttons.removeFromLeft(getWidth() / 3));
    // Takes the rest, including pixels lost when the width is divided by three.
    okButton.setBounds(buttons);
}
