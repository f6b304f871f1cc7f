#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The bounds in a "Position" setting, "x,y,width,height"; nothing when it gives no size. */
std::optional<juce::Rectangle<int>> parseWindowPosition(const juce::String& text);

/** Gives the main window its frame and size limits, and puts it where it was last time or else in the centre. */
void placeMainWindow(juce::DocumentWindow& window);

void storeWindowPlacement(juce::DocumentWindow& window);
