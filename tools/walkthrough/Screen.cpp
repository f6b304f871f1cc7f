/*
 * Finds the program's main window and turns what the display shows of it into PNG files. Every
 * picture comes from snapshot, which repaints first; saveAtRest compares successive snapshots
 * before it calls save, and fail takes a last picture before ending the process.
 */
#include "Screen.h"

#include "support/MessageLoop.h"
#include "support/Mouse.h"
#include "support/Widgets.h"
#include "view/windows/MainWindow.h"

namespace walkthrough
{
namespace
{

constexpr std::chrono::milliseconds restTime{300};
constexpr int mostLooks = 8;

juce::Image snapshot()
{
    // Repainting at once, not with the next paint message, brings the latest state of the widgets
    // into the picture.
    auto& peer = *mainWindow().getPeer();
    mainWindow().repaint();
    peer.performAnyPendingRepaintsNow();
    return juce::createSnapshotOfNativeWindow(peer.getNativeHandle()).convertedToFormat(juce::Image::RGB);
}

} // namespace

juce::Component& mainWindow()
{
    const auto& desktop = juce::Desktop::getInstance();
    for (int index = 0; index < desktop.getNumComponents(); ++index)
        if (auto* window = dynamic_cast<MainWindow*>(desktop.getComponent(index)))
            return *window;
    throw std::runtime_error("The main window is not open");
}

void Screen::save(const juce::String& name) const
{
    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream(snapshot(), png);
    if (!folder.getChildFile(name + ".png").replaceWithData(png.getData(), png.getDataSize()))
        throw std::runtime_error("Cannot write to " + folder.getFullPathName().toStdString());
}

void Screen::saveAtRest(const juce::String& name) const
{
    // Out of the way, so that no tooltip covers anything.
    test::hover({mainWindow(), {1, 1}});
    // Two equal pictures 300 ms apart count as rest. After eight looks, at least 2.4 s, a window
    // that still changes is saved as it is.
    for (int look = 0; look < mostLooks; ++look)
    {
        const auto before = snapshot();
        test::runFor(restTime);
        if (test::haveSamePixels(before, snapshot()))
            break;
    }
    save(name);
}

void Screen::fail(const juce::String& reason) const
{
    std::cerr << "The walkthrough failed: " << reason << std::endl;
    // save throws if the window is gone or the folder cannot be written, and that must not keep
    // the process from ending.
    try
    {
        save("failure");
    }
    catch (const std::exception& failure)
    {
        std::cerr << failure.what() << std::endl;
    }
    // Skips destructors and exit handlers, so nothing waits for an open box.
    std::_Exit(EXIT_FAILURE);
}

} // namespace walkthrough
