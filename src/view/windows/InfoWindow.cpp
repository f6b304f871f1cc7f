/*
 * Turns a request for a help document into a file address and shows it in a web view. While the
 * pane is closed only the address is kept, and resized() creates the view once the pane is wider
 * than closedWidth. Later requests go straight to the existing view.
 */
#include "InfoWindow.h"

#include "FileAddress.h"
#include "WebViewLibrary.h"
#include "core/ApplicationFolders.h"
#include "view/workflow/GoToURLMessage.h"

namespace
{
constexpr int minWebViewWidth = 200;
}

void InfoWindow::handleMessage(const juce::Message& message)
{
    if (const auto* request = dynamic_cast<const GoToURLMessage*>(&message))
        showHelpDocument(request->documentName);
}

void InfoWindow::showHelpDocument(const juce::String& name)
{
    location = fileAddress(getApplicationFolder(FolderType::HTML).getChildFile(name));
    if (webView != nullptr)
        webView->goToURL(location);
    else
        resized();
}

void InfoWindow::resized()
{
    if (webView == nullptr && location.isNotEmpty() && getWidth() > closedWidth)
    {
        keepWebViewLibraryLoaded();
        // The page stays loaded while the pane is hidden, so closing and reopening does not lose
        // the reader's place.
        webView = std::make_unique<juce::WebBrowserComponent>(
            juce::WebBrowserComponent::Options().withKeepPageLoadedWhenBrowserIsHidden());
        addAndMakeVisible(*webView);
        webView->goToURL(location);
    }

    // Below 200 pixels the view keeps its width and is cut off by the pane.
    if (webView != nullptr)
        webView->setBounds(0, 0, std::max(minWebViewWidth, getWidth()), getHeight());
}
