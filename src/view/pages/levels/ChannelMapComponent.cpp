/*
 * Shows one channel of the plan as a row of controls and turns what the user does into calls to
 * the listener. The starting values are copied from the plan into the controls, and a full record
 * is later put together from their current state. The listener may answer a report by setting the
 * row back, which causes no new report as long as the setter does not notify. Starting a test
 * signal depends on the listener's consent, and the play button shows the stop image only after
 * it.
 */
#include "ChannelMapComponent.h"

#include "core/Features.h"
#include "core/ResourceManager.h"

namespace
{
constexpr int controlTop = 8;
constexpr int controlHeight = 24;
constexpr int readoutWidth = 76;

const juce::Colour highlightColour{0xffd1e9f1};
const juce::Colour readoutColour{0xff0e3e70};

/** A combo box keeps the id 0 for no selection. */
int itemIdOf(unsigned output)
{
    return static_cast<int>(output + 1);
}
} // namespace

ChannelMapComponent::ChannelMapComponent(unsigned projectChannel, const ChannelMapPlan& mapPlan, Listener& owner)
    : Component("ChannelMapping"), channel(projectChannel), plan(mapPlan), listener(owner)
{
    setWantsKeyboardFocus(true);
    setUpName();
    setUpOutputBox();
    addAndMakeVisible(playButton);

    levelMeter.setName("VUMeter");
    addAndMakeVisible(levelMeter);

    subwooferToggle.setButtonText({});
    setSubwoofer(plan.channels[channel].isSubwoofer);
    addListener(subwooferToggle, [this] { listener.channelToggleChanged(*this, subwooferToggle.getToggleState()); });
    addChildComponent(subwooferToggle);

    setUpGain();
    // Comes last, because it decides the visibility of the controls that were added hidden above.
    updateControls(false);
}

void ChannelMapComponent::setUpName()
{
    channelName = deviceText(plan.channels[channel].name.c_str());
    nameLabel.setText(channelName, juce::dontSendNotification);
    // Only a system of the user's own making has names that can be edited, by a single or a double
    // click.
    nameLabel.setEditable(plan.customSystem, plan.customSystem);
    nameLabel.setColour(juce::Label::backgroundColourId, juce::Colours::aliceblue);
    nameLabel.setColour(juce::Label::outlineColourId, juce::Colours::black);
    nameLabel.setColour(juce::TextEditor::textColourId, juce::Colours::black);
    nameLabel.setColour(juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    nameLabel.onTextChange = [this] { nameEdited(); };
    addAndMakeVisible(nameLabel);
}

void ChannelMapComponent::setUpOutputBox()
{
    for (int number = 1; const auto& output : plan.outputs)
    {
        // The number in the text counts list entries, while the id comes from the device's index.
        // A second entry without a name but with index 4 reads "Output 2" and has the id 5.
        const auto text = output.name.isNotEmpty() ? output.name : "Output " + juce::String(number);
        outputBox.addItem(text, itemIdOf(static_cast<unsigned>(output.index)));
        ++number;
    }
    // The items have to be in the box by now, or there would be nothing to select.
    setTarget(plan.channels[channel].output);

    // The arrow keys belong to the map.
    outputBox.setWantsKeyboardFocus(false);
    outputBox.setMouseClickGrabsKeyboardFocus(false);
    outputBox.onChange = [this] { outputChanged(); };
    addChildComponent(outputBox);
}

void ChannelMapComponent::setUpGain()
{
    // The slider shows gain, so an attenuation of up to 60 dB becomes a range from -60 to 0.
    // Without a gain column there is no usable maximum to build a range from.
    if (plan.shows(ChannelMapPlan::gain))
        gainSlider.setRange(-plan.maxAttenuationDb, 0, plan.attenuationStepDb);
    gainSlider.setTextBoxStyle(juce::Slider::NoTextBox, true, 0, 0);
    setGain(juce::dontSendNotification, plan.channels[channel].attenuation);
    gainSlider.onValueChange = [this]
    {
        listener.channelGainChanged(*this, getAttenuation());
        showGainValue();
    };
    addChildComponent(gainSlider);

    gainValueLabel.setJustificationType(juce::Justification::centredRight);
    for (auto* label : {&gainValueLabel, &dbLabel})
    {
        label->setColour(juce::Label::textColourId, readoutColour);
        // The layout later asks whether the dB label is visible to decide how much room the slider
        // must leave.
        label->setVisible(plan.shows(ChannelMapPlan::gain) && features::channelGainReadout.get());
        addChildComponent(label);
    }
}

void ChannelMapComponent::updateControls(bool playing)
{
    const auto image = getImage(playing ? ImageId::buttonStop : ImageId::buttonPlay);
    playButton.setImages(false, true, true, image, 1.0f, {}, image, 1.0f, {}, image, 1.0f, {});
    // The handler keeps the state it was made with, so each change of state needs a new one.
    addListener(playButton, [this, playing] { playing ? stopTestSignal() : startTestSignal(); });

    // The name and the gain stay usable during a test signal. The output and the subwoofer flag do
    // not, since the kind of signal is chosen from the flag when it starts.
    nameLabel.setEnabled(!plan.locks(ChannelMapPlan::name));
    outputBox.setEnabled(!plan.locks(ChannelMapPlan::output) && !playing);
    subwooferToggle.setEnabled(!plan.locks(ChannelMapPlan::subwoofer) && !playing);
    gainSlider.setEnabled(!plan.locks(ChannelMapPlan::gain));

    outputBox.setVisible(plan.shows(ChannelMapPlan::output));
    subwooferToggle.setVisible(plan.shows(ChannelMapPlan::subwoofer));
    gainSlider.setVisible(plan.shows(ChannelMapPlan::gain));
}

ChannelRecord ChannelMapComponent::getRecord() const
{
    // Starting from the plan's record preserves the fields that have no control in the row.
    auto record = plan.channels[channel];
    record.name = channelName.toStdString();
    record.output = target;
    record.attenuation = getAttenuation();
    record.isSubwoofer = subwooferToggle.getToggleState();
    return record;
}

float ChannelMapComponent::getAttenuation() const
{
    return static_cast<float>(std::abs(gainSlider.getValue()));
}

void ChannelMapComponent::setTarget(unsigned output)
{
    // Kept apart from the box, so that the record stays right even if the box has no item for this
    // output.
    target = output;
    outputBox.setSelectedId(itemIdOf(output), juce::dontSendNotification);
}

void ChannelMapComponent::setGain(juce::NotificationType notification, float attenuationDb)
{
    // Subtracted, since a negated zero would be shown with its sign.
    gainSlider.setValue(0.0 - attenuationDb, notification);
    showGainValue();
}

void ChannelMapComponent::showGainValue()
{
    gainValueLabel.setText(juce::String(gainSlider.getValue(), 1), juce::dontSendNotification);
}

void ChannelMapComponent::setHighlighted(bool shouldBeHighlighted)
{
    if (std::exchange(highlighted, shouldBeHighlighted) != shouldBeHighlighted)
        repaint();
}

void ChannelMapComponent::startTestSignal()
{
    // If the start is refused, the controls are left as they are.
    if (listener.playTestSignal(*this))
        updateControls(true);
}

void ChannelMapComponent::stopTestSignal()
{
    // Also called for rows that are not playing, when the map stops all of them.
    updateControls(false);
    listener.testSignalStopped(*this);
}

void ChannelMapComponent::nameEdited()
{
    // An emptied name is refused and the last valid one put back into the label.
    if (nameLabel.getText().isNotEmpty())
        channelName = nameLabel.getText();
    nameLabel.setText(channelName, juce::dontSendNotification);
    listener.rowSelected(*this);
}

void ChannelMapComponent::outputChanged()
{
    // Ignores an empty selection and a repeated choice. With target 2, choosing the item with id 6
    // makes the target 5 and reports 2 as the old output.
    const int id = outputBox.getSelectedId();
    if (id == 0 || id == itemIdOf(target))
        return;

    const unsigned oldOutput = std::exchange(target, static_cast<unsigned>(id - 1));
    listener.targetChannelChanged(*this, oldOutput, target);
}

void ChannelMapComponent::paint(juce::Graphics& g)
{
    if (highlighted)
        g.fillAll(highlightColour);
}

void ChannelMapComponent::resized()
{
    const auto place = [](Component& control, int x, int width)
    { control.setBounds(x, controlTop, width, controlHeight); };

    // Without an output box the later controls move left into its place. With both the output and
    // the subwoofer column, the gain starts at 312 + 288 = 600.
    const int testX = plan.shows(ChannelMapPlan::output) ? 312 : 144;
    const int gainX = testX + (plan.shows(ChannelMapPlan::subwoofer) ? 288 : 224);
    place(nameLabel, 8, 124);
    place(outputBox, 144, 142);
    place(playButton, testX, 24);
    place(levelMeter, testX + 48, 152);
    place(subwooferToggle, testX + 224, 24);

    // In the smallest window the slider gives way to its readout.
    const int gainWidth = dbLabel.isVisible() ? std::clamp(getWidth() - gainX - readoutWidth, 48, 120) : 120;
    place(gainSlider, gainX, gainWidth);
    place(gainValueLabel, gainSlider.getRight() + 8, 40);
    place(dbLabel, gainValueLabel.getRight(), 40);
}
