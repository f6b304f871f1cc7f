#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace walkthrough
{

/** The program's window. Throws when it is not open. */
juce::Component& mainWindow();

/** Keeps pictures of what the display shows, which includes the help pane that another process draws. */
class Screen
{
public:
    explicit Screen(juce::File outputFolder) : folder(std::move(outputFolder)) {}

    /** Writes <name>.png at once. */
    void save(const juce::String& name) const;

    /** Gives the window a moment to come to rest first. */
    void saveAtRest(const juce::String& name) const;

    /** Leaves failure.png and ends the process, since an open box would hold up any orderly way out. */
    [[noreturn]] void fail(const juce::String& reason) const;

private:
    juce::File folder;
};

} // namespace walkthrough
