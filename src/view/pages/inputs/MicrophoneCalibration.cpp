/*
 * Turns a microphone's calibration into points of frequency and gain, and remembers which file
 * belongs to which recording device. Points come either from a parsed file, which is then stored
 * in the project at once, or from the taps of a device's own filter, which are only returned, so
 * that the caller decides whether to store or dump them. The choice of file per device lives in
 * one XML setting, apart from the project.
 */
#include "MicrophoneCalibration.h"

#include "core/ApplicationFolders.h"
#include "core/Features.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "model/curves/ParsedCalibrationFile.h"
#include "toolbox/LogSpectrum.h"
#include "toolbox/Spectrum.h"

namespace
{

constexpr int filterSpectrumBins = 65536;
constexpr int filterPoints = 1024;
constexpr float highestFilterRateHz = 1e6f;
constexpr juce::Range<double> calibratedHz{20, 20000};

constexpr auto deviceAttribute = "name";

} // namespace

void storeCalibration(kavri::KavriDocument& document, CalibrationPoints points, const juce::File& file)
{
    // One lock spans both values, so that nobody else who takes it sees the new points beside the
    // old file.
    const juce::ScopedLock locked(document.lock);
    document.set(document.miccalpoints, std::move(points));
    document.set(document.miccalfile, file);
}

bool loadCalibration(kavri::KavriDocument& document, const juce::File& file)
{
    ParsedCalibrationFile parsed;
    if (!file.existsAsFile() || parsed.parse(file) == 0)
        return false;

    storeCalibration(document, parsed.getPoints(), file);
    return true;
}

juce::File editionsCalibrationFile()
{
    const auto name = features::automaticCalibrationFile.get();
    return name.isEmpty() ? juce::File() : getApplicationFolder(FolderType::MicCalFiles).getChildFile(name);
}

CalibrationPoints calibrationFromFilter(const DeviceEntry::MicFilter& filter)
{
    kavritoolbox::Vector<float> spectrum;
    kavritoolbox::Vector<double> levels;
    // The negated test also refuses a rate that is not a number, and its upper limit keeps the
    // later cast to int in range.
    if (!(filter.fs > 0 && filter.fs < highestFilterRateHz) ||
        kavritoolbox::imp2Spectrum(filter.taps, spectrum, filterSpectrumBins, true, true) != ERR_CODE::OK ||
        kavritoolbox::linSpec2LogSpec(spectrum, levels, filterPoints, static_cast<int>(filter.fs)) != ERR_CODE::OK)
        return {};

    CalibrationPoints points;
    // The levels are spaced logarithmically from 1 Hz to half the sample rate. At 48000 Hz, index
    // 512 lies at 24000^(512/1023), about 156 Hz, and index 304 is the first one above 20 Hz.
    for (std::size_t index = 0; index < levels.size(); ++index)
        if (const double hz = std::pow(filter.fs / 2.0, static_cast<double>(index) / (filterPoints - 1));
            calibratedHz.contains(hz))
            points.push_back({static_cast<float>(hz), static_cast<float>(levels[index])});

    // A single infinite or undefined gain discards the whole curve rather than leaving a gap in
    // it.
    const bool finite = std::ranges::all_of(points, [](const auto& point) { return std::isfinite(point.gain); });
    return finite && kavritoolbox::checkBreakpoints(points) ? points : CalibrationPoints();
}

void dumpDeviceCalibration(const CalibrationPoints& points, const juce::String& deviceName)
{
    juce::MemoryOutputStream text;
    text << "# Mic calibration data gotten from device '" << deviceName << "' via KavriIO\n# Freq\tdB\n";
    for (const auto& [hz, gainDb] : points)
        text << juce::String(hz, 2) << "\t" << numberToText(gainDb, 6).c_str() << "\n";

    getApplicationFolder(FolderType::Wav)
        .getChildFile("mic_filter_from_device.txt")
        .replaceWithData(text.getData(), text.getDataSize());
}

juce::File findCalibrationMapping(const juce::String& deviceName)
{
    const auto mapping = settings::micCalFileMapping.get();
    const auto* entry = mapping != nullptr ? mapping->getChildByAttribute(deviceAttribute, deviceName) : nullptr;
    const auto path = entry != nullptr ? entry->getAllSubText().trim() : juce::String();
    // A device without an entry gives an empty path, which ends here as no file, just as a
    // relative path does.
    return juce::File::isAbsolutePath(path) ? path : juce::File();
}

void storeCalibrationMapping(const juce::String& deviceName, const juce::File& file)
{
    auto mapping = settings::micCalFileMapping.get();
    if (mapping == nullptr)
        mapping = std::make_unique<juce::XmlElement>("Mapping");

    // The old entry goes first, so that storing again replaces it instead of leaving two for the
    // same device.
    mapping->removeChildElement(mapping->getChildByAttribute(deviceAttribute, deviceName), true);
    if (file != juce::File())
    {
        auto& entry = *mapping->createNewChildElement("entry");
        entry.setAttribute(deviceAttribute, deviceName);
        entry.addTextElement(file.getFullPathName());
    }
    settings::micCalFileMapping.set(*mapping);
}
