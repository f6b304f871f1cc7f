#pragma once

#include "ContentAndHelpBar.h"
#include "ContentWindow.h"
#include "InfoWindow.h"

/** The page and the help pane side by side, with the bar that opens and closes the pane between them. */
class ContentAndHelpComponent final : public juce::Component
{
public:
    ContentAndHelpComponent();

    void resized() override;

    ContentWindow contentWindow;
    InfoWindow helpWindow;

private:
    juce::StretchableLayoutManager layout;
    ContentAndHelpBar bar;
};
