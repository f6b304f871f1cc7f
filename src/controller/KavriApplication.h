#pragma once

#include "CBaseApp.h"

#include "Wiring.h"
#include "core/LogFile.h"
#include "core/Product.h"
#include "view/look/KavriLookAndFeel.h"

/** Creates everything, wires it together, and takes it down again in order. */
class KavriApplication : public CBaseApp
{
public:
    KavriApplication();
    ~KavriApplication() override;

    const juce::String getApplicationName() override { return product::displayName; }
    const juce::String getApplicationVersion() override { return product::version; }

    /** Refused during a device scan, and confirmed by the user when the project has unsaved changes. */
    void systemRequestedQuit() override;
    void unhandledException(const std::exception*, const juce::String& sourceFile, int line) override;

private:
    void startHook(const juce::String&) override { startApplication(); }
    void stopHook() override { stopApplication(); }
    void anotherInstanceHook(const juce::String&) override;

    void startApplication();
    void stopApplication();
    bool createDataRoot();
    void openMainWindow();

    KavriLookAndFeel look;
    std::optional<LogFile> logFile;
    std::unique_ptr<juce::DocumentWindow> mainWindow;
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;
    std::optional<Wiring> wiring;
};

juce::JUCEApplicationBase* createApplicationInstance();
