#pragma once

#include "FeatureHolder.h"

/** Every feature under a readable name: `features::exportPage.get()`. Features.cpp has the built-in values. */
namespace features
{

// Branding
inline constexpr Feature<juce::String> productLogo{"179867d417f050aa"}; ///< below assets/img
inline constexpr Feature<juce::var> partnerLogo{"d9112482443e24fa"};    ///< image bytes that replace the built-in logo
inline constexpr Feature<bool> logoAtLeftEdge{"7e0de48297bce343"};
inline constexpr Feature<bool> logoShadow{"2767872a2451a25b"};
inline constexpr Feature<bool> feedbackLink{"c2c70cca0d90847c"};
inline constexpr Feature<juce::String> defaultProjectTitle{"2817d791211aad91"};
inline constexpr Feature<juce::String> filterSetRootName{"3a227709aa65b0fe"};

// Set-up
inline constexpr Feature<juce::String> setupPageName{"a86d4e57a11ecadb"}; ///< also its help key
inline constexpr Feature<bool> singleDeviceSetup{"ed5bf4821dc33c06"};
inline constexpr Feature<bool> deviceDefinesSpeakers{"868fa757536473e1"};
inline constexpr Feature<bool> speakerSystemRecall{"21408f47d4897bb9"};
inline constexpr Feature<bool> deviceSettingsPanel{"fce42da6a0b461da"};
inline constexpr Feature<bool> sampleRateSelection{"645193028825aec7"};
inline constexpr Feature<int> maxSampleRate{"296ccb508a080577"};          ///< Hz
inline constexpr Feature<bool> keepDeviceAttenuation{"da7e66650187fe7b"}; ///< when a project is loaded

// Microphone, levels and measurement
inline constexpr Feature<juce::String> internalMicrophonePattern{"7e24783e5a65f158"}; ///< Perl syntax
inline constexpr Feature<juce::String> automaticCalibrationFile{"e894ac97a5062285"};
inline constexpr Feature<int> initialInputGainPercent{"692b95748dfa6c64"};
inline constexpr Feature<int> maxOutputVolumePercent{"e285c9b34c3ce161"};
inline constexpr Feature<int> volumePollPeriodMs{"d6713ca50683ccac"};
inline constexpr Feature<bool> channelGainReadout{"1cf706a79a0aaad6"};
inline constexpr Feature<juce::String> roomTypes{"da9f70c66f43decb"};
inline constexpr Feature<juce::String> initialRoomView{"a08579bf96f9bb18"};

// Filter design and export
inline constexpr Feature<bool> targetToggle{"625f436ca94e4770"}; ///< filter rates then follow the device's
inline constexpr Feature<juce::String> targetFolder{"3b9f0a6a60c2593e"};
inline constexpr Feature<bool> directExport{"fa604a2a2f738609"};
inline constexpr Feature<bool> filterFile{"1ed12bfb4c632fb1"};
inline constexpr Feature<bool> crossovers{"f661ac21905c97ce"};
inline constexpr Feature<bool> delayAndGain{"53b133005ca87b7c"};
inline constexpr Feature<bool> spectrumExport{"fd015f41de9d203b"};
inline constexpr Feature<bool> exportPage{"77b30dfbd11f3eef"};
inline constexpr Feature<bool> exportSuccessBox{"73c4cfa51f7b8a17"};

// Held for other editions; nothing in this one depends on them
inline constexpr Feature<bool> filterEditorVariant{"85c3c86dcdbab6fb"};
inline constexpr Feature<bool> channelChartVariant{"df7dd928c52568f"};
inline constexpr Feature<bool> designPageVariant{"ce2ae712cdf1a467"};
inline constexpr Feature<bool> breakpointVariant{"33710c56ca76ac8a"};

} // namespace features
