#pragma once

#include "audio/DeviceEntry.h"
#include "model/KavriDocument.h"

using CalibrationPoints = std::vector<kavritoolbox::targetBreakPointS>;

/** Puts a calibration into the project: from a file, from a device (no file), or none at all. */
void storeCalibration(kavri::KavriDocument& document, CalibrationPoints points, const juce::File& file = {});

/** False, with the project unchanged, when the file holds no calibration. */
bool loadCalibration(kavri::KavriDocument& document, const juce::File& file);

/** The calibration file that this edition names for its own microphone, if it names one. */
juce::File editionsCalibrationFile();

/** The response of a device's microphone filter from 20 Hz to 20 kHz. Empty for a filter that makes no sense. */
CalibrationPoints calibrationFromFilter(const DeviceEntry::MicFilter& filter);

/** Writes such points to the Wav folder, in the form of a calibration file. */
void dumpDeviceCalibration(const CalibrationPoints& points, const juce::String& deviceName);

/** The file that the user chose for a recording device, by its name in key form. Storing no file forgets it. */
juce::File findCalibrationMapping(const juce::String& deviceName);
void storeCalibrationMapping(const juce::String& deviceName, const juce::File& file);
