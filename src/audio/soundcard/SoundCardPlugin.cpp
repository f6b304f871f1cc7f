/*
 * Wraps each sound card that has outputs in a device. A new scan destroys the earlier devices, so
 * pointers from getDevice end with it.
 */
#include "SoundCardPlugin.h"

#include "SoundCards.h"

bool SoundCardPlugin::scanForDevices()
{
    devices.clear();
    for (auto& card : findSoundCards(false))
        devices.push_back(std::make_unique<JuceAudioDeviceImpl>(std::move(card)));
    return !devices.empty();
}

bool SoundCardPlugin::getDevice(unsigned index, tonvale_io::Device** device)
{
    if (index >= devices.size())
        return false;
    *device = devices[index].get();
    return true;
}
