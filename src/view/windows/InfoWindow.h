#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

/** The help pane: shows the document that a GoToURLMessage names.
    Its web view costs several processes, so it is only created once the pane is open.
*/
class InfoWindow final : public juce::Component, public juce::MessageListener
{
public:
    /** The pane's width while it is closed. */
    static constexpr int closedWidth = 1;

    /** `name` is a file of the HTML folder. */
    void showHelpDocument(const juce::String& name);
    /** The address of the document that is showing, or will be when the pane opens. */
    const juce::String& getLocation() const { return location; }

    void handleMessage(const juce::Message& message) override;
    void resized() override;

private:
    juce::String location;
    std::unique_ptr<juce::WebBrowserComponent> webView;
};
