#pragma once

#include "core/Prompts.h"

#include <deque>

namespace test
{

/** Stands in for the user while it lives: records every box, and answers from its two queues, or else with Cancel. */
class ScriptedPrompts final : public Prompts
{
public:
    struct Box
    {
        Icon icon;
        juce::String title;
        juce::String text; ///< of a file chooser, the path that it proposed
    };

    ScriptedPrompts() { install(this); }
    ~ScriptedPrompts() override { install(nullptr); }

    /** All titles and texts so far, a box a line, to match against and to print when a test fails. */
    std::string transcript() const;

    std::deque<bool> answers;
    std::deque<juce::File> files;
    std::vector<Box> shown;

private:
    void showMessage(Icon icon, const juce::String& title, const juce::String& text) override;
    void showMessageAsync(Icon icon, const juce::String& title, const juce::String& text,
                          std::function<void()> onClosed) override;
    bool ask(Icon icon, const juce::String& title, const juce::String& text, const juce::String&,
             const juce::String&) override;
    std::optional<juce::File> chooseFileToOpen(const juce::String& title, const juce::File& start,
                                               const juce::String&) override;
    std::optional<juce::File> chooseFileName(const juce::String& title, const juce::File& proposal,
                                             const juce::String& pattern) override;
};

} // namespace test
