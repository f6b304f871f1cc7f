#pragma once

#include "StepList.h"
#include "core/MessageListenerHandler.h"
#include "project/DocumentMessages.h"
#include "view/components/ListenerHandlers.h"
#include "view/components/StandardButton.h"

#include <boost/signals2/connection.hpp>

/** The step bar at the left of the main window, with the buttons that load and save the project.
    The workflow manager keeps its steps in line with the pages. Stop the job pool before deleting it.
*/
class ProgressWindow final : public juce::Component,
                             public utility::MessageListenerHandler<DocumentLoadedMessage>,
                             public utility::MessageListenerHandler<DocumentLoadError>,
                             public utility::MessageListenerHandler<DocumentSaveMessage>,
                             public utility::MessageListenerHandler<DocumentSaveError>,
                             private utility::ButtonListenerHandler
{
public:
    /** Keeps the project's title in the window's. With "OpenLast", loads the last project after the first scan. */
    explicit ProgressWindow(juce::Component& titledWindow);

    /** The new step is locked. */
    void addStep(const juce::String& name, const juce::Image& icon);
    /** Never locks a step. */
    void enableStepsUpTo(int lastIndex);
    void clearEnabledSteps();
    void setStepHidden(int index, bool hidden);
    void setCurrentStep(int index);

    /** The step exists, is enabled and is not hidden. */
    bool isStepSelectable(int index) const;
    /** -1 where there is no step, and while the bar is disabled. */
    int stepAt(int y) const { return isEnabled() ? list.rowAt(y) : -1; }

    /** Of "Load project" and "Save project". */
    void setButtonsEnabled(bool enabled);

    void paint(juce::Graphics& g) override { list.draw(g, getLocalBounds(), isEnabled()); }
    void resized() override;
    void enablementChanged() override { renderSteps(); }
    void mouseEnter(const juce::MouseEvent& event) override { mouseMove(event); }
    void mouseMove(const juce::MouseEvent& event) override;
    void mouseDown(const juce::MouseEvent& event) override;

private:
    /** The bar is buffered to an image, which only this renews. */
    void renderSteps() { repaint(); }
    bool isOverEnabledStep(int y) const;

    void loadProject();
    void saveProject();
    void reopenLastProject();
    void startLoading(const juce::File& file);
    void showProjectTitle();
    void reportFailure(const juce::String& title, const juce::String& text);

    void handleTypedMessage(const DocumentLoadedMessage& message) override { handleDocumentLoaded(message.document); }
    void handleTypedMessage(const DocumentLoadError& error) override { reportFailure("Load project", error.text); }
    void handleTypedMessage(const DocumentSaveMessage&) override { handleDocumentSaved(); }
    void handleTypedMessage(const DocumentSaveError& error) override { reportFailure("Save project", error.text); }
    void handleDocumentLoaded(const kavri::KavriDocument::Ptr& document);
    void handleDocumentSaved();

    juce::Component& mainWindow;
    StepList list;
    StandardButton loadButton{juce::translate("Load project")};
    StandardButton saveButton{juce::translate("Save project")};
    boost::signals2::scoped_connection firstScanConnection;
};
