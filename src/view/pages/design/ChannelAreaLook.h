#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the channel area shares with the group buttons, the selected one of which looks like a tab of it. */
namespace channel_area
{

inline constexpr int rowHeight = 26;
inline constexpr float cornerSize = 5;
inline constexpr float fontHeight = 15;

/** Even down to the middle, then darkening. */
inline juce::ColourGradient shading(float top, float height)
{
    const juce::Colour fillColour{0xff1283b9}, shadeColour{0xff003a62};
    return juce::ColourGradient::vertical(fillColour, top + height / 2, shadeColour, top + height);
}

} // namespace channel_area
