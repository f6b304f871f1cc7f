/*
 * Brings the program up and takes it down again. Start-up makes sure of the data root, may replace
 * the whole process to extend the library search path, and only then builds what would be lost by
 * that: the log, the language table, the main window. A failure at the data root leaves the window
 * null, which the later entry points allow for. Shutdown first stops the background work and the
 * audio, while the window still exists, then stores the window's placement and destroys the wiring
 * before the window.
 */
#include "KavriApplication.h"

#include "DevicePlugins.h"
#include "SegmentationFault.h"
#include "WindowPlacement.h"

#include "audio/AudioManager.h"
#include "audio/capture/CaptureManager.h"
#include "core/ApplicationFolders.h"
#include "core/Language.h"
#include "core/LibrarySearchPath.h"
#include "core/Log.h"
#include "core/Prompts.h"
#include "dsp/DspJobManager.h"
#include "measurement/MeasurementManager.h"
#include "model/KavriFileManager.h"
#include "toolbox/Allocator.h"
#include "view/pages/StandardPages.h"
#include "view/windows/MainComponent.h"
#include "view/windows/MainWindow.h"
#include "view/workflow/project/ProjectPrompts.h"

#include <unistd.h>

#include <csignal>

namespace
{

constexpr int tooltipDelayMs = 50;

/** The measurement goes first, since it hands its recording to the pool. */
void stopBackgroundWork()
{
    // Asking without creating matters here and below: a manager that was never used is not built
    // just to be stopped.
    if (auto* measurements = MeasurementManager::getInstanceWithoutCreating())
        measurements->stopAndWait();
    if (auto* pool = DspJobManager::getInstanceWithoutCreating())
        pool->stop();
}

void stopAudio()
{
    if (auto* audio = AudioManager::getInstanceWithoutCreating())
        audio->stopAudioStream();

    if (auto* capture = CaptureManager::getInstanceWithoutCreating())
    {
        capture->stopCapture();
        capture->setParameters(CaptureManager::noDevice);
    }
}

/** Runs the program anew when the loader could not yet find the libraries beside the plug-ins. Returns when no restart
    is needed, or when it fails, which start-up shrugs off.
*/
void restartWithPluginLibraries()
{
    const auto folders = findPluginLibraryFolders(getApplicationFolder(FolderType::Plugins));
    const auto current = juce::SystemStats::getEnvironmentVariable(librarySearchPathVariable, {});
    const auto extended = extendLibrarySearchPath(current, folders);
    // The new process inherits the variable and comes through here again. The restarts end because
    // nothing is left to add by then.
    if (!extended)
        return;

    KAVRI_LOG(trace, "Restarting with " << librarySearchPathVariable << " set");
    setenv(librarySearchPathVariable, extended->toRawUTF8(), 1);
    const auto program = juce::File::getSpecialLocation(juce::File::currentExecutableFile).getFullPathName();
    // execv takes non-const strings for historical reasons but does not write to them. They point
    // into `program`, which must live until the call.
    char* const arguments[] = {const_cast<char*>(program.toRawUTF8()), nullptr};
    // On success this does not return: the same process id goes on with a fresh image. Coming back
    // means failure, and start-up carries on.
    execv(arguments[0], arguments);
}

} // namespace

KavriApplication::KavriApplication()
{
    // Static, so that it outlives this constructor.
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

    // Before the log file and the window, since a restart discards whatever the process has built
    // so far.
    restartWithPluginLibraries();
    juce::LookAndFeel::setDefaultLookAndFeel(&look);
    logFile.emplace();
    // Until this call a crash leaves its back trace on standard error only, because there was no
    // log file to name.
    SegmentationFault::reportTo(LogFile::getFile().getFullPathName().toRawUTF8());
    installLanguageTable();
    logFile->applyLogLevel();
    registerDevicePlugins();
    openMainWindow();
}

bool KavriApplication::createDataRoot()
{
    const auto root = getApplicationFolder(FolderType::Root);
    // An empty File means there is no root to create, and counts as a failure without an attempt.
    if (root.isDirectory() || (root != juce::File() && root.createDirectory().wasOk()))
        return true;

    // The message does not block. Start-up returns at once without a window, and `quit` is handed
    // over as the callback.
    Prompts::get().showMessageAsync(Prompts::Icon::WarningIcon, getApplicationName(),
                                    "Error creating folder, make sure your user has write permission for folder\n" +
                                        getApplicationDataLocation().getFullPathName(),
                                    quit);
    return false;
}

void KavriApplication::openMainWindow()
{
    KAVRI_LOG(info, "Initialising main window...");
    mainWindow = std::make_unique<MainWindow>();
    mainWindow->setContentOwned(new MainComponent(*mainWindow, standardPages()), true);
    wiring.emplace();
    // After the content is set, because setContentOwned resizes the window to fit it and would
    // undo the placement.
    placeMainWindow(*mainWindow);
    mainWindow->setVisible(true);
    tooltipWindow = std::make_unique<juce::TooltipWindow>(mainWindow.get(), tooltipDelayMs);
}

void KavriApplication::systemRequestedQuit()
{
    // The request is dropped, not postponed: after the scan the user has to quit again.
    if (AudioManager::getInstance()->isScanning())
        Prompts::get().showMessageAsync(Prompts::Icon::InfoIcon, "Quit application",
                                        "Devices scanning in progress, please wait until completed");
    else if (confirmLeavingProject(*kavri::currentDocument()))
        quit();
}

void KavriApplication::stopApplication()
{
    stopBackgroundWork();
    stopAudio();

    // There is no window to store when start-up ended at the data root.
    if (mainWindow != nullptr)
        storeWindowPlacement(*mainWindow);

    wiring.reset();
    tooltipWindow.reset();
    mainWindow.reset();
    // JUCE keeps only a pointer to the default look, and `look` goes with this object.
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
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
    // The place is that of JUCE's catch, not of the throw.
    KAVRI_LOG(error, "Unhandled exception caught: " << sourceFile << " (" << line << ")");
}

juce::JUCEApplicationBase* createApplicationInstance()
{
    return new KavriApplication();
}
