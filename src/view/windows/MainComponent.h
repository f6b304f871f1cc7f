#pragma once

#include "ContentAndHelpComponent.h"
#include "FooterWindow.h"
#include "HeaderWindow.h"
#include "PartnerLogo.h"
#include "core/ExecuteFunctionMessageHandler.h"
#include "view/workflow/ProgressWindow.h"
#include "view/workflow/WorkPage.h"

/** All that the main window shows: header, step bar, page area with help pane, and footer.
    It sets the workflow manager up with its pages and deletes it when it goes, so there is only one at a time.
*/
class MainComponent final : public juce::Component
{
public:
    /** The first page is shown once the message loop runs. `window` gets the project's title. */
    MainComponent(juce::Component& window, const std::vector<PageFactory>& pages);
    ~MainComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    PartnerLogo logo;
    ProgressWindow stepBar;
    ContentAndHelpComponent contentAndHelp;
    HeaderWindow header;
    FooterWindow footer;

    boost::signals2::scoped_connection sizeConnection;
    utility::ExecuteFunctionMessageHandler later;
};
