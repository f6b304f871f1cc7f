#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Shows the content in a window of its own until that is closed. */
inline void runToolDialog(const juce::String& title, juce::Component& content, bool resizable)
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = title;
    options.dialogBackgroundColour = juce::Colours::lightgrey;
    options.content.setNonOwned(&content);
    options.resizable = resizable;
    options.runModal();
}

inline void closeToolDialog(juce::Component& content)
{
    if (auto* window = content.findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState(0);
}
