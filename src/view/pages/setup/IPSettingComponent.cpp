/*
 * Edits an address as four octets and a port, each in its own label. The labels are the only
 * storage: setAddress splits a text into them, getAddress joins them again, and labelTextChanged
 * corrects what the user typed.
 */
#include "IPSettingComponent.h"

#include "view/pages/PageStyle.h"

#include <charconv>

namespace
{

constexpr int octetWidth = 40;
constexpr unsigned highestOctet = 255;
constexpr unsigned highestPort = 65535;

// The whole text must be one number. "255" passes for an octet, while "256", "12a", "-1" and an
// empty text fail, as does a number too large for unsigned.
bool isNumberUpTo(const std::string& text, unsigned highest)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value <= highest;
}

} // namespace

IPSettingComponent::IPSettingComponent()
{
    for (auto* label : {&octetLabels[0], &octetLabels[1], &octetLabels[2], &octetLabels[3], &portLabel})
    {
        label->setFont(page_style::fontHeight);
        label->setJustificationType(juce::Justification::centred);
        // A single or double click starts editing. The last argument makes a loss of focus keep
        // the typed text instead of discarding it.
        label->setEditable(true, true, false);
        label->setColour(juce::TextEditor::textColourId, juce::Colours::black);
        label->setColour(juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
        label->addListener(this);
        addAndMakeVisible(label);
    }

    setAddress("TCP:127.0.0.1:5000");
    setSize(220, 24);
}

void IPSettingComponent::setAddress(const juce::String& address)
{
    const auto fields = juce::StringArray::fromTokens(address.fromFirstOccurrenceOf(":", false, false), ".:", {});
    // containsOnly accepts an empty text, hence the separate test.
    const auto isNumber = [](const juce::String& field)
    { return field.isNotEmpty() && field.containsOnly("0123456789"); };
    if (fields.size() != std::ssize(octetLabels) + 1 || !std::ranges::all_of(fields, isNumber))
        return;

    // Writing starts only after all fields have been checked, so a rejected address never replaces
    // just a part. After the loop the index is 4, the port.
    int index = 0;
    for (auto& label : octetLabels)
        label.setText(fields[index++], juce::dontSendNotification);
    portLabel.setText(fields[index], juce::dontSendNotification);
}

juce::String IPSettingComponent::getAddress() const
{
    juce::StringArray octets;
    for (const auto& label : octetLabels)
        octets.add(label.getText());
    return "TCP:" + octets.joinIntoString(".") + ":" + portLabel.getText();
}

void IPSettingComponent::labelTextChanged(juce::Label* label)
{
    // A port of 70000 becomes "0". No notification is sent, since it would call this method again.
    if (!isNumberUpTo(label->getText().toStdString(), label == &portLabel ? highestPort : highestOctet))
        label->setText("0", juce::dontSendNotification);
}

void IPSettingComponent::paint(juce::Graphics& g)
{
    const juce::Rectangle field(220, 22);
    g.setColour(juce::Colour(0xffe6e6e6));
    g.fillRect(field);
    g.setColour(juce::Colour(0xffa0a0a0));
    g.drawRect(field);

    g.setColour(juce::Colours::black);
    // The dots sit on the borders between labels, at 40, 80, 120 and 160. The extra one above the
    // last makes it a colon.
    for (int dot = 1; dot <= 4; ++dot)
        g.fillEllipse(static_cast<float>(dot * octetWidth), 14, 2, 2);
    g.fillEllipse(4 * octetWidth, 8, 2, 2);
}

void IPSettingComponent::resized()
{
    int x = 0;
    // Uses the old x and advances it: octets start at 0, 40, 80 and 120, the port at 160.
    for (auto& label : octetLabels)
        label.setBounds(std::exchange(x, x + octetWidth), 3, octetWidth, 16);
    portLabel.setBounds(x, 3, 56, 16);
}
