/*
 * Implements the Prompts interface with JUCE windows and keeps no state of its own between calls.
 */
#pragma once

#include "Prompts.h"

/** Prompts as real windows on the user's desktop. */
class DesktopPrompts final : public Prompts
{
public:
    void showMessage(Icon icon, const juce::String& title, const juce::String& text) override;
    /* Returns without waiting for the user; onClosed may be empty. */
    void showMessageAsync(Icon icon, const juce::String& title, const juce::String& text,
                          std::function<void()> onClosed) override;
    /* True if the user picks the confirm button. */
    bool ask(Icon icon, const juce::String& title, const juce::String& text, const juce::String& confirm,
             const juce::String& refuse) override;
    std::optional<juce::File> chooseFileToOpen(const juce::String& title, const juce::File& start,
                                               const juce::String& pattern) override;
    /* The name may be that of an existing file; nullopt means cancelled. */
    std::optional<juce::File> chooseFileName(const juce::String& title, const juce::File& proposal,
                                             const juce::String& pattern) override;
};
