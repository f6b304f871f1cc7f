/*
 * Creates a device object for each ALSA name in the wanted direction, and converts a card's rates
 * to whole hertz.
 */
#include "SoundCards.h"

std::vector<std::unique_ptr<juce::AudioIODevice>> findSoundCards(bool inputs)
{
    const std::unique_ptr<juce::AudioIODeviceType> alsa(juce::AudioIODeviceType::createAudioIODeviceType_ALSA());
    alsa->scanForDevices();

    std::vector<std::unique_ptr<juce::AudioIODevice>> cards;
    // The other direction's name stays empty, so a card is created for inputs or outputs alone; a
    // null result is dropped.
    for (const auto& name : alsa->getDeviceNames(inputs))
        if (auto* card = inputs ? alsa->createDevice({}, name) : alsa->createDevice(name, {}))
            cards.emplace_back(card);

    // ALSA also names devices that are busy, or that only work in the other direction.
    std::erase_if(cards, [inputs](const auto& card)
                  { return (inputs ? card->getInputChannelNames() : card->getOutputChannelNames()).isEmpty(); });
    return cards;
}

std::vector<unsigned> sampleRatesOf(juce::AudioIODevice& card)
{
    std::vector<unsigned> rates;
    // Rounded, as a cast alone would turn 44099.9 into 44099.
    for (const double rate : card.getAvailableSampleRates())
        rates.push_back(static_cast<unsigned>(std::lround(rate)));
    return rates;
}
