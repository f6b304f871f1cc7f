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

void drawImageRow(juce::Graphics& g, const juce::Image& tile, juce::Point<int> start, int right, bool asMask)
{
    if (tile.isValid())
        for (int x = start.x; x < right; x += tile.getWidth())
            g.drawImageAt(tile, x, start.y, asMask);
}
