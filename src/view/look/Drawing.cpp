#include "Drawing.h"

juce::TextLayout layOutText(const juce::String& text, const juce::Font& font, juce::Colour colour,
                            juce::Justification justification, float maxWidth)
{
    juce::AttributedString attributed;
    attributed.setJustification(justification);
    attributed.setWordWrap(juce::AttributedString::byWord);
    attributed.append(text, font, colour);

    juce::TextLayout layout;
    layout.createLayout(attributed, maxWidth);
    return layout;
}
