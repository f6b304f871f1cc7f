#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What a user does with a widget, by way of the mouse and the keyboard. Whatever does not come about throws. */
namespace walkthrough
{

/** Delivers messages until the condition holds. `what` completes "Waited in vain for". */
void waitFor(const juce::String& what, const std::function<bool()>& condition);

/** Clicks the button of this caption or id below `root`, once it can be clicked. */
void press(juce::Component& root, const juce::String& button);

/** The first item of the box that contains the text, or an empty string. */
juce::String findItem(const juce::ComboBox& box, const juce::String& text);

/** Opens the box's menu and clicks that item. */
void choose(juce::ComboBox& box, const juce::String& text);

void slide(juce::Slider& slider, double value);

/** Replaces the editor's text. */
void type(juce::TextEditor& editor, const juce::String& text);

} // namespace walkthrough
