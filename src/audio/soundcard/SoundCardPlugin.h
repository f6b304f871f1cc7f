/*
 * Keeps the sound-card devices from one scan to the next and hands them out by index from 0;
 * before the first scan there are none.
 */
#pragma once

#include "JuceAudioDeviceImpl.h"

#include "core/Product.h"
#include "device_api/Plugin.h"

/** Offers the outputs of this computer's sound cards as playback devices. */
class SoundCardPlugin final : public tonvale_io::Plugin
{
public:
    const char* getName() override { return "Sound cards"; }
    const char* getVendor() override { return tonvale_io::builtInVendor; }
    const char* getVersion() override { return product::version; }
    const char* getDate() override { return "2026-12-26"; }

    bool scanForDevices() override;
    bool getDevice(unsigned index, tonvale_io::Device** device) override;

private:
    /* Owned here; getDevice only lends plain pointers. */
    std::vector<std::unique_ptr<JuceAudioDeviceImpl>> devices;
};
