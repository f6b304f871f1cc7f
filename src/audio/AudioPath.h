#pragma once

#include "model/KavriDocument.h"

enum class EOpenResult
{
    ok = 0,
    deviceFailed = 1, ///< there is no playback device, or one of the two did not start
    projectRateUnsupported = 2,
    noCaptureRate = 3,
    noPlaybackRate = 4
};

/** Whether the selected playback device and this capture device have rates for the project. Changes nothing.

    Tells the user when they have not. Without a capture device (-1) it passes.
*/
bool checkSampleRates(const kavri::KavriDocument& document, int captureIndex);

/** Settles the project's rates, stores them, and starts playback and capture. May be called again at any time.

    A project with measurements keeps its playback rate. The user is told of every failure but a missing device.
*/
EOpenResult openAudioDevices(kavri::KavriDocument& document, int captureIndex, unsigned channelMask);

/** Those of a device's rates that can be measured at, best first: the preferred ones, 48 kHz, then the rest. */
std::vector<unsigned> rankSampleRates(const std::vector<unsigned>& offered, std::vector<unsigned> preferred);
