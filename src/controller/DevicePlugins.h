#pragma once

/** Gives the audio manager the devices beside its sound cards: plug-in hosts on this computer, and processors on the
    network. Call it once, before the first scan.
*/
void registerDevicePlugins();
