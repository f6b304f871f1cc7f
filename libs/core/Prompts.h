#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Every alert, question and file choice goes through here: real boxes in the program, scripted answers in tests.

    The operations belong to the message thread and show their texts as given. Other threads use the functions below.
*/
class Prompts
{
public:
    using Icon = juce::MessageBoxIconType;

    virtual ~Prompts() = default;

    /** Returns when the box has been closed. */
    virtual void showMessage(Icon icon, const juce::String& title, const juce::String& text) = 0;

    /** Returns at once. `onClosed` may be empty. */
    virtual void showMessageAsync(Icon icon, const juce::String& title, const juce::String& text,
                                  std::function<void()> onClosed = {}) = 0;

    /** True for the first of the two buttons. */
    virtual bool ask(Icon icon, const juce::String& title, const juce::String& text, const juce::String& confirm = "OK",
                     const juce::String& refuse = "Cancel") = 0;

    /** Nothing when the user cancels. An empty pattern offers every file. */
    virtual std::optional<juce::File> chooseFileToOpen(const juce::String& title, const juce::File& start,
                                                       const juce::String& pattern) = 0;

    /** The name as the user typed it, without a question about overwriting. See chooseFileToSave. */
    virtual std::optional<juce::File> chooseFileName(const juce::String& title, const juce::File& proposal,
                                                     const juce::String& pattern) = 0;

    /** Asks for a file, gives it the extension ("kprj"), and asks before that final name replaces another file. */
    std::optional<juce::File> chooseFileToSave(const juce::String& title, const juce::File& proposal,
                                               const juce::String& extension);

    /** True when there is no such file, or the user agrees to overwrite it. */
    bool mayReplace(const juce::File& file);

    static Prompts& get();

    /** Puts another implementation, which stays the caller's, in place of the real boxes; null brings them back. */
    static void install(Prompts* replacement);
};

/** Any thread; blocks it until the box is closed, or until the program or the calling job is told to end. */
void showMessageBoxOnMessageThread(Prompts::Icon icon, const juce::String& title, const juce::String& text);

/** The same with "OK" and "Cancel"; true for OK. */
bool showOkCancelBoxOnMessageThread(Prompts::Icon icon, const juce::String& title, const juce::String& text);

/** An information box with the language table's texts for the key followed by "Title" and by "Message". */
void showTranslatedInfoBox(const juce::String& key);
