#include "WalkthroughApplication.h"

#include "Calibration.h"

#include "device_drivers/DeviceSettings.h"

namespace walkthrough
{
namespace
{

constexpr int searchWindowMs = 500;

/** A busy machine delays answers for longer than any network does. */
constexpr int chunkTimeoutMs = 30'000;

void adjustSettings()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The web view's child is a second run of this program, whose GTK libraries leak and crash the leak checker.
    settings::showHelp.set(false);
#endif

    SettingsFile file("kavriio.settings");
    device_settings::searchWindowMs.set(searchWindowMs, file);
    device_settings::boundedWaits.set(false, file);
    device_settings::chunkTimeoutMs.set(chunkTimeoutMs, file);
}

void calibrate(const juce::File& output, int positions)
{
    try
    {
        Calibration(output, positions).run();
    }
    catch (const std::exception& failure)
    {
        Screen(output).fail(failure.what());
    }
}

} // namespace

void WalkthroughApplication::initialise(const juce::String&)
{
    // Anywhere else it would change the user's settings, and might find a real device.
    const auto arguments = getCommandLineParameterArray();
    if (arguments.size() != 2 || std::getenv("TONVALE_ISOLATED") == nullptr)
    {
        std::cerr << "Start this program through scripts/walkthrough.\n";
        setApplicationReturnValue(EXIT_FAILURE);
        return quit();
    }

    adjustSettings();

    // The arguments are ours, and the program would take a "/build" in the path for its switch.
    KavriApplication::initialise({});

    // Not from a message: after loops nested in one, JUCE's main loop can sleep through the request to quit.
    calibrate(arguments[0], arguments[1].getIntValue());
}

} // namespace walkthrough
