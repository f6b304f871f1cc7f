#include "KavriApplication.h"

#include "SegmentationFault.h"
#include "WindowPlacement.h"

#include "core/ApplicationFolders.h"
#include "core/Features.h"
#include "core/Language.h"
#include "core/Log.h"
#include "core/Prompts.h"
#include "dsp/DspJobManager.h"
#include "toolbox/Allocator.h"

#include <csignal>

namespace
{

constexpr int tooltipDelayMs = 50;

struct EmptyFrame : juce::DocumentWindow
{
    EmptyFrame() : DocumentWindow({}, juce::Colours::white, allButtons) {}
    void closeButtonPressed() override { juce::JUCEApplication::getInstance()->systemRequestedQuit(); }
};

} // namespace

KavriApplication::KavriApplication()
{
    static const LibLogMapper libraryLog;
    kavritoolbox::setErrorHook(ktb_log_error);
    SegmentationFault::installHandler();

    // A device that hangs up must give a failed write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
}

KavriApplication::~KavriApplication() = default;

void KavriApplication::startApplication()
{
    if (!createDataRoot())
        return;

    logFile.emplace();
    SegmentationFault::reportTo(LogFile::getFile().getFullPathName().toRawUTF8());
    installLanguageTable();
    logFile->applyLogLevel();
    openMainWindow();
}

bool KavriApplication::createDataRoot()
{
    if (getApplicationFolder(FolderType::Root).isDirectory())
        return true;

    Prompts::get().showMessageAsync(Prompts::Icon::WarningIcon, getApplicationName(),
                                    "Error creating folder, make sure your user has write permission for folder\n" +
                                        getApplicationDataLocation().getFullPathName(),
                                    quit);
    return false;
}

void KavriApplication::openMainWindow()
{
    KAVRI_LOG(info, "Initialising main window...");
    mainWindow = std::make_unique<EmptyFrame>();
    mainWindow->setName(getApplicationName() + " (" + features::defaultProjectTitle.get() + ")");
    placeMainWindow(*mainWindow);
    mainWindow->setVisible(true);
    tooltipWindow = std::make_unique<juce::TooltipWindow>(mainWindow.get(), tooltipDelayMs);
}

void KavriApplication::systemRequestedQuit()
{
    quit();
}

void KavriApplication::stopApplication()
{
    if (auto* pool = DspJobManager::getInstanceWithoutCreating())
        pool->stop();

    if (mainWindow != nullptr)
        storeWindowPlacement(*mainWindow);

    tooltipWindow.reset();
    mainWindow.reset();
}

void KavriApplication::anotherInstanceHook(const juce::String&)
{
    if (mainWindow == nullptr)
        return;
    mainWindow->setMinimised(false);
    mainWindow->toFront(true);
}

void KavriApplication::unhandledException(const std::exception*, const juce::String& sourceFile, int line)
{
    KAVRI_LOG(error, "Unhandled exception caught: " << sourceFile << " (" << line << ")");
}

juce::JUCEApplicationBase* createApplicationInstance()
{
    return new KavriApplication();
}
