/*
 * Produces a help desk form with facts about this computer already filled in. gatherSystemFacts()
 * reads the audio and capture managers and the system; createProblemReport() puts the facts
 * between the fixed pieces of the page; writeProblemReport() saves the result. The last two depend
 * on nothing but their arguments and the build's version, so they also work with facts made up by
 * the caller.
 */
#include "ProblemReport.h"

#include "ProblemReportPage.h"
#include "audio/AudioManager.h"
#include "audio/capture/CaptureManager.h"
#include "core/Product.h"

#include <sys/utsname.h>

namespace
{
using juce::SystemStats;

// A system is preselected only if its name here equals SystemFacts::systemName exactly. Otherwise
// no option is marked and the browser shows the first.
constexpr std::array operatingSystems{"",
                                      "Mac OS X 10.4.x Tiger",
                                      "Mac OS X 10.5.x Leopard",
                                      "Mac OS X 10.6.x Snow Leopard",
                                      "Mac OS X 10.7.x Lion",
                                      "Mac OS X 10.8.x Mountain Lion",
                                      "Mac OS X 10.9.x Mavericks",
                                      "Mac OS X 10.10.x Yosemite",
                                      "Mac OS X 10.11.x El Capitan",
                                      "Windows XP",
                                      "Windows Vista",
                                      "Windows 7",
                                      "Windows 8",
                                      "Windows 8.1",
                                      "Windows 10",
                                      "Linux"};

juce::String escapeHtml(const juce::String& text)
{
    // The ampersand must go first: done later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\"", "&quot;");
}

juce::String systemOptions(const juce::String& selected)
{
    juce::String options;
    // The names go in without escaping, so they must stay free of quotes and markup characters.
    for (const auto* name : operatingSystems)
        options << "<option value=\"" << name << (name == selected ? "\" selected=\"selected\">" : "\">") << name
                << "</option>";
    return options;
}

juce::String detailsText(const SystemFacts& facts)
{
    // This is plain text with real line breaks, which a text area keeps. createProblemReport()
    // escapes it as a whole, so nothing is escaped here.
    juce::String text = "Please describe the bug:\n\n\n\n----------- Gathered technical data -----------\n";
    text << "Software Version: " << product::buildVersion << "\nSelected Output Device: " << facts.outputDevice
         << "\nPresent Output Devices: \n\t";
    for (const auto& name : facts.presentOutputDevices)
        text << name << "\n\t";
    text << "\nSelected Input Device: " << facts.inputDevice << "\nOperatingSystem: " << facts.systemName << " "
         << facts.systemVersion << " 64 bit"
         << "\nCPU Speed: " << facts.cpuSpeedMHz << "\nCPU Vendor: " << facts.cpuVendor
         << "\nMemory Size: " << facts.memoryMiB;
    return text;
}

juce::String systemVersion()
{
    // Starts out zeroed, so the version is an empty string if uname() fails. The release is that
    // of the kernel, not the product version of the system.
    utsname system{};
    uname(&system);
    return juce::String(static_cast<const char*>(system.release));
}
} // namespace

SystemFacts gatherSystemFacts()
{
    SystemFacts facts;
    const auto& audio = *AudioManager::getInstance();
    // Without a selected device the field keeps its default, "N/A".
    if (const auto selected = audio.getCurrentDevice(); selected.hasDevice())
        facts.outputDevice = selected.name;
    for (int index = 0; index < audio.getNumDevices(); ++index)
        facts.presentOutputDevices.add(audio.getDeviceInfo(index).name);

    facts.inputDevice = CaptureManager::getInstance()->getCaptureDeviceName(CaptureManager::NameForm::key);
    facts.systemName = SystemStats::getOperatingSystemName();
    facts.systemVersion = systemVersion();
    facts.cpuSpeedMHz = SystemStats::getCpuSpeedInMegahertz();
    facts.cpuVendor = SystemStats::getCpuVendor();
    facts.memoryMiB = SystemStats::getMemorySizeInMegabytes();
    return facts;
}

juce::String createProblemReport(const SystemFacts& facts)
{
    using namespace report_page;
    // The device name lands inside a quoted attribute, which is why escapeHtml() also replaces
    // quotes. The options are markup already and go in as they are.
    return upToSoundCard + escapeHtml(facts.outputDevice) + upToSystems + systemOptions(facts.systemName) +
           upToDetails + escapeHtml(detailsText(facts)) + rest;
}

std::optional<juce::File> writeProblemReport(const SystemFacts& facts, const juce::File& folder)
{
    // A FileOutputStream appends to a file that exists, so each report gets a fresh name.
    const auto file = folder.getChildFile("temp_" + juce::Uuid().toString() + ".report.htm");
    juce::FileOutputStream stream(file);
    if (stream.failedToOpen())
        return std::nullopt;

    // The two false arguments select UTF-8 without a byte order mark, which agrees with the
    // charset the page declares.
    const bool written = stream.writeText(createProblemReport(facts), false, false, "\r\n");
    // Forces buffered text out, so that a late failure such as a full disk shows in the status
    // tested next.
    stream.flush();
    if (written && stream.getStatus().wasOk())
        return file;

    // Removes a partly written page, so the caller is not handed an incomplete one.
    file.deleteFile();
    return std::nullopt;
}
