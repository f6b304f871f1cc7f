/*
 * Shows one toggle for each standard sample rate and writes the rates that are on to the current
 * document, once at the end of construction and again after each click. The toggles themselves
 * hold the selection: selectedRates() reads it back from their button text, which therefore has to
 * stay a plain number. Storing a rate that the document did not yet have also marks its channel
 * filters as not valid.
 */
#include "SampleRatesComponent.h"

#include "core/SampleRates.h"
#include "model/KavriFileManager.h"

namespace
{

constexpr unsigned highestDefaultRate = 48000;
constexpr int rowHeight = 24;
constexpr int columnWidth = 200;
constexpr int rowsPerColumn = 4;

} // namespace

SampleRatesComponent::SampleRatesComponent(const std::vector<unsigned>& deviceRates,
                                           const std::vector<unsigned>& projectRates, bool takeProjectSelection)
{
    bool lowestSupportedSeen = false;
    for (const unsigned rate : getStandardSampleRates())
    {
        auto& toggle = *toggles.add(std::make_unique<juce::ToggleButton>(juce::String(rate)));
        const bool supported = std::ranges::count(deviceRates, rate) > 0;
        const bool inProject = std::ranges::count(projectRates, rate) > 0;
        // The exchange runs only for a supported rate, so the first one gets true and later ones
        // false. With the list in ascending order, a device with 44100 and 96000 has this set for
        // 44100 alone.
        const bool lowestSupported = supported && !std::exchange(lowestSupportedSeen, true);

        toggle.setToggleState(takeProjectSelection ? inProject
                                                   : lowestSupported || (inProject && rate <= highestDefaultRate),
                              juce::dontSendNotification);
        if (!supported)
        {
            toggle.setTooltip("Device does not support " + juce::String(rate) + " Hz sample rate");
            toggle.setColour(juce::ToggleButton::textColourId, juce::Colours::lightgrey);
        }
        toggle.addListener(this);
        addAndMakeVisible(toggle);
    }

    storeSelectedRates();
    setSize(3 * columnWidth, rowHeight * toggles.size());
}

void SampleRatesComponent::resized()
{
    for (int index = 0; index < toggles.size(); ++index)
        toggles[index]->setBounds(columnWidth * (index / rowsPerColumn), rowHeight * (index % rowsPerColumn),
                                  columnWidth, rowHeight);
}

void SampleRatesComponent::buttonClicked(juce::Button* toggle)
{
    // The click has already changed the toggle, so an empty selection means that the last one was
    // switched off. It goes back on before anything is stored.
    if (selectedRates().empty())
        toggle->setToggleState(true, juce::dontSendNotification);
    storeSelectedRates();
}

std::vector<unsigned> SampleRatesComponent::selectedRates() const
{
    std::vector<unsigned> rates;
    for (const auto* toggle : toggles)
        if (toggle->getToggleState())
            rates.push_back(static_cast<unsigned>(toggle->getButtonText().getIntValue()));
    return rates;
}

void SampleRatesComponent::storeSelectedRates()
{
    const auto document = kavri::currentDocument();
    const juce::ScopedLock locked(document->lock);

    // A rate that has just been added has no filters, and Optimize only runs for channels that are not valid.
    const auto rates = selectedRates();
    // The comparison needs both lists in ascending order, and has to come before set() replaces
    // the old one. Going from 44100 and 48000 to 48000 alone leaves the filters as they are, while
    // adding 96000 invalidates them for all channels.
    if (!std::ranges::includes(document->filterSampleRates, rates))
        for (const auto& [channel, filters] : document->chfilters)
            filters->valid = false;
    document->set(document->filterSampleRates, rates);
}
