#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The line around the main window and its footer. */
inline const juce::Colour windowFrameColour{0xff8a8a8a};

inline juce::ColourGradient verticalGradient(juce::uint32 topArgb, juce::uint32 bottomArgb, float height)
{
    return juce::ColourGradient::vertical(juce::Colour(topArgb), 0.0f, juce::Colour(bottomArgb), height);
}

/** One run of text, wrapped between words. */
juce::TextLayout layOutText(const juce::String& text, const juce::Font& font, juce::Colour colour,
                            juce::Justification justification, float maxWidth);

/** Repeats an image from `start` to the right until it has passed `right`. As a mask it takes the current colour. */
void drawImageRow(juce::Graphics& g, const juce::Image& tile, juce::Point<int> start, int right, bool asMask = false);
