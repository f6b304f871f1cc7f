#pragma once

#include "core/SettingKeys.h"

/** The keys of "kavriio.settings". Always name the property set: `device_settings::dumpPath.get(settings)`. */
namespace device_settings
{

// Finding devices
inline constexpr Setting<juce::String> apiVersion{"KavriIOVersion", "2"};
inline constexpr Setting<bool> disableOldVersion{"DisableOldVersion"};
inline constexpr Setting<juce::String> searchTarget{"ST", "upnp:rootdevice"};
inline constexpr Setting<int> searchWindowMs{"UPnPTimeout", 5000};

// One key with a meaning for each driver. To both, 0 means waiting without limit.
inline constexpr Setting<int> callTimeoutMs{"Timeout", 2000};
inline constexpr Setting<bool> boundedWaits{"Timeout", true};

// Loading filters
inline constexpr Setting<juce::String> dumpPath{"DumpPath"};
inline constexpr Setting<juce::String> noEqCompensateLimits{"NoEqCompensateLimits", "-10;10"};
inline constexpr Setting<int> chunkTimeoutMs{"FilterDataChunkTimeout", 3000};
inline constexpr Setting<int> chunkRetries{"FilterDataChunkRetries", 5};

} // namespace device_settings
