/*
 * Turns each prompt into one JUCE alert box or file chooser and its outcome into a plain result. A
 * cancelled file choice becomes nullopt.
 */
#include "DesktopPrompts.h"

void DesktopPrompts::showMessage(Icon icon, const juce::String& title, const juce::String& text)
{
    juce::AlertWindow::showMessageBox(icon, title, text);
}

void DesktopPrompts::showMessageAsync(Icon icon, const juce::String& title, const juce::String& text,
                                      std::function<void()> onClosed)
{
    // The callback ignores which button closed the box, and an empty onClosed is allowed. JUCE
    // takes ownership of the object and deletes it.
    auto* closed = juce::ModalCallbackFunction::create(
        [onClosed = std::move(onClosed)](int)
        {
            if (onClosed)
                onClosed();
        });
    juce::AlertWindow::showMessageBoxAsync(icon, title, text, {}, nullptr, closed);
}

bool DesktopPrompts::ask(Icon icon, const juce::String& title, const juce::String& text, const juce::String& confirm,
                         const juce::String& refuse)
{
    // Without a callback the box is modal, so the call returns the user's answer.
    return juce::AlertWindow::showOkCancelBox(icon, title, text, confirm, refuse, nullptr, nullptr);
}

std::optional<juce::File> DesktopPrompts::chooseFileToOpen(const juce::String& title, const juce::File& start,
                                                           const juce::String& pattern)
{
    juce::FileChooser chooser(title, start, pattern);
    return chooser.browseForFileToOpen() ? std::optional(chooser.getResult()) : std::nullopt;
}

std::optional<juce::File> DesktopPrompts::chooseFileName(const juce::String& title, const juce::File& proposal,
                                                         const juce::String& pattern)
{
    juce::FileChooser chooser(title, proposal, pattern);
    // False turns off the chooser's overwrite warning, so the caller must deal with a name that
    // already exists.
    return chooser.browseForFileToSave(false) ? std::optional(chooser.getResult()) : std::nullopt;
}
