#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The strip along the bottom of the main window, with the version and, in some editions, a feedback link. */
class FooterWindow final : public juce::Component
{
public:
    FooterWindow();

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    /** Opens a filled-in problem report in the user's browser. The application itself sends nothing. */
    static void writeBugReport();

    juce::HyperlinkButton feedbackLink{"Feedback", {}};
};
