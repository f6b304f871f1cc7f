#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The lettering of the captions on the set-up and microphone pages. */
namespace page_style
{

inline const juce::Colour captionColour{0xff323a3f};
inline constexpr float fontHeight = 15.0f;
inline constexpr const char* noChoicesText = "(no choices)";

} // namespace page_style
