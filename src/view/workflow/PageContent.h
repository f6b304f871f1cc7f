#pragma once

#include "view/components/ListenerHandlers.h"
#include "view/components/StandardButton.h"

/** The frame of a workflow page: its content above the Back and Next buttons, and an optional advanced panel. */
class PageContent final : public juce::Component, private utility::ButtonListenerHandler
{
public:
    static constexpr int margin = 20;
    static constexpr int buttonSpacing = 5;
    static constexpr int buttonWidth = 90;
    static constexpr int buttonHeight = 26;

    PageContent();

    /** Takes the page's panel, in place of an earlier one, shows it and lays it out. */
    template <typename Panel>
    Panel* setContent(std::unique_ptr<Panel> panel)
    {
        auto* const installed = panel.get();
        adopt(content, std::move(panel));
        return installed;
    }

    /** Shows the Advanced button, which opens and closes this panel below the content. */
    void setAdvancedPanel(std::unique_ptr<juce::Component> panel);
    /** A small component for the top right corner. */
    void setCornerComponent(std::unique_ptr<juce::Component> component) { adopt(corner, std::move(component)); }

    /** What lies inside the margins and above the buttons. An open advanced panel takes its share of that. */
    juce::Rectangle<int> getUsableArea() const;

    /** Makes Next read "Exit" and ask to quit, or read "Proceed" and open the following page. */
    void setNextExits(bool shouldExit);

    void resized() override;

    StandardButton nextButton{"Proceed", ImageId::forward};
    StandardButton backButton{"Back", ImageId::back};

private:
    void adopt(std::unique_ptr<juce::Component>& slot, std::unique_ptr<juce::Component> child);
    void nextClicked();
    void backClicked();
    void advancedClicked();

    StandardButton advancedButton{"Advanced"};
    bool nextExits = false;
    juce::DropShadowEffect shadow;
    std::unique_ptr<juce::Component> content, corner, advancedPanel;
};
