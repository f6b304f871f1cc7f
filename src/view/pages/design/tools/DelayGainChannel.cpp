/*
 * Shows and edits one channel's gain and delay. The label texts are the only store, so the getters
 * return what is displayed, rounded to one decimal. Typed input is limited to its range and
 * written back, whereas values given to show are displayed without that limit.
 */
#include "DelayGainChannel.h"

namespace
{

constexpr juce::Range<float> gainRangeDb{-12, 0};
constexpr juce::Range<float> delayRangeMs{0, 10};

void showNumber(juce::Label& label, float value)
{
    // A value such as -0.04 would otherwise read "-0.0". Setting the text silently keeps
    // labelTextChanged from being called again.
    label.setText(juce::String(value, 1).replace("-0.0", "0.0"), juce::dontSendNotification);
}

} // namespace

DelayGainChannel::DelayGainChannel(unsigned channel, const juce::String& name) : index(channel), nameLabel({}, name)
{
    addAndMakeVisible(nameLabel);
    for (auto* label : {&gainLabel, &delayLabel})
    {
        label->setEditable(true);
        label->addListener(this);
        addAndMakeVisible(label);
    }
    setSize(nameWidth + 2 * valueWidth, rowHeight);
}

void DelayGainChannel::show(float gainDb, float delayMs)
{
    showNumber(gainLabel, gainDb);
    showNumber(delayLabel, delayMs);
}

void DelayGainChannel::labelTextChanged(juce::Label* label)
{
    // A gain of 3 becomes 0.0 and -15 becomes -12.0; text without a number counts as 0.
    showNumber(*label, (label == &gainLabel ? gainRangeDb : delayRangeMs).clipValue(label->getText().getFloatValue()));
}

void DelayGainChannel::editorShown(juce::Label*, juce::TextEditor& editor)
{
    // A length of 0 means no limit in JUCE.
    editor.setInputRestrictions(0, "-.0123456789");
}

void DelayGainChannel::paint(juce::Graphics& g)
{
    // The uint8 cast picks the overload that takes alpha from 0 to 255 instead of 0 to 1.
    g.fillAll(juce::Colours::lightgrey.withAlpha(juce::uint8(index % 2 == 1 ? 25 : 127)));
}

void DelayGainChannel::resized()
{
    auto area = getLocalBounds();
    nameLabel.setBounds(area.removeFromLeft(nameWidth));
    gainLabel.setBounds(area.removeFromLeft(valueWidth));
    delayLabel.setBounds(area.removeFromLeft(valueWidth));
}
