#pragma once

#include "Settings.h"

/** Every key of the user's settings: `settings::sweepLengthMs.get()`. */
namespace settings
{

// Measurement
inline constexpr Setting<int> sweepLengthMs{"SweepFramesMs", 5000};
inline constexpr Setting<int> silenceLengthMs{"SilenceFramesMs", 500};
inline constexpr Setting<int> sweepIterations{"SweepIterations", 1};
inline constexpr Setting<double> sweepFadeOutHz{"SweepFadeOutWinStartHzFromEnd", 300};
inline constexpr Setting<double> maxInterChannelDelayMs{"MaxInterChannelDelayMs", 240};
inline constexpr Setting<double> maxInitialDelayMs{"MaxInitialDelayMs", 1000};
inline constexpr Setting<int> maxNumberOfMeasurements{"MaxNumberOfMeasurements", 9};
inline constexpr Setting<int> minNumberOfMeasurements{"MinNumberOfMeasurements", 1};
inline constexpr Setting<bool> inhibitFilteringDisable{"InhibitFilteringDisable"};
inline constexpr Setting<bool> wavDump{"WavDump"};

// Analysis
inline constexpr Setting<double> impulseResponseLengthMs{"ImpulseResponseLenMs", 500};
inline constexpr Setting<double> averageImpulseResponseLengthMs{"AverageImpulseResponseLenMs", 186};
inline constexpr Setting<double> startPointSafetyMarginMs{"StartPointSafetyMarginMs", 50};
inline constexpr Setting<double> maxTimeDistFactor{"MaxTimeDistFactor", 1.01};
inline constexpr Setting<double> minTimeDistFactor{"MinTimeDistFactor", 1.0000001};
inline constexpr Setting<double> displaySmoothingOctaves{"SmoothResdBOct", 1.0f / 12.0f};
inline constexpr Setting<double> spectrumResolutionHz{"ApproxPowerSpectrumResolHz", 1};

// Filter design
inline constexpr Setting<double> designSmoothingOctaves{"FilterDesignSmooResdBOct", 0.125};
inline constexpr Setting<double> timeCorrSafetyMarginMs{"TimeCorrFIRSafetyMarginMs", 4.5};
inline constexpr Setting<double> allPassToleranceDb{"dBMagnDeviationFromAllPassTolerance", 0.5};
inline constexpr Setting<bool> timeCorrFromFirstImpulseOnly{"OnlyFirstImpRespForTimeCorrFilterDesign"};
inline constexpr Setting<double> firLengthMs{"FIRLengthsMs", 500};
inline constexpr Setting<juce::String> dspServerUrl{"DspServerUrl"};
inline constexpr Setting<bool> dataDump{"DataDump"};

// Charts. Two of the keys end in a space, and stored files rely on it.
inline constexpr Setting<double> spectrumMinHz{"SpectrumDisplay_minX_FreqHz", 10};
inline constexpr Setting<double> spectrumMaxHz{"SpectrumDisplay_maxX_FreqHz ", 22050};
inline constexpr Setting<double> spectrumMinDb{"SpectrumDisplay_minY_dB ", -35};
inline constexpr Setting<double> spectrumMaxDb{"SpectrumDisplay_maxY_dB", 20};
inline constexpr Setting<double> impulseMinAmplitude{"TimeDisplay_minY_LinearAmplitude", -0.5};
inline constexpr Setting<double> impulseMaxAmplitude{"TimeDisplay_maxY_LinearAmplitude", 0.5};
inline constexpr Setting<double> impulseMinMs{"TimeDisplay_minX_TimeMilliseconds", 0};
inline constexpr Setting<double> impulseMaxMs{"TimeDisplay_maxX_TimeMilliseconds", 40};
inline constexpr Setting<double> subwooferImpulseMaxMs{"TimeDisplay_Subwoofer_maxX_TimeMilliseconds", 100};

// The filter file. Its reader must know the same two secrets, which are never logged or shown.
inline constexpr Setting<juce::String> filterFilePassPhrase{"FilterFilePassPhrase", "Kavri Audio Processor filter"};
inline constexpr Setting<juce::String> filterFileSecret{"FilterFileSecret", "7c1f0a9e5b3d48e2a6c49d07f38b215e"};
inline constexpr Setting<bool> filterPlainCopy{"FilterPlainCopy"};
inline constexpr Setting<bool> filterModelCopy{"FilterModelCopy"};

// The application
inline constexpr Setting<juce::String> language{"Language"}; ///< by default the system's
inline constexpr Setting<juce::String> logLevel{"LogLevel"};
inline constexpr Setting<int> jobThreads{"CPU"}; ///< by default one per processor
inline constexpr Setting<juce::String> windowState{"State"};
inline constexpr Setting<juce::String> windowPosition{"Position"};
inline constexpr Setting<bool> showHelp{"ShowHelp", true};
inline constexpr Setting<int> activePage{"ActivePage"};
inline constexpr Setting<juce::String> lastOpenedProject{"LastOpenedProject"};
inline constexpr Setting<bool> openLast{"OpenLast"};
inline constexpr Setting<bool> showAdvancedSettings{"ShowAdvancedSettings"};

// Devices
inline constexpr Setting<bool> soundcards{"Soundcards"};
inline constexpr XmlSetting topologyInformation{"TopologyInformation"};
inline constexpr Setting<int> playbackSampleRate{"PlaybackSampleRate"};
inline constexpr Setting<int> captureSampleRate{"CaptureSampleRate"};
inline constexpr Setting<juce::String> lastSelectedInput{"LastSelectedInput"};
inline constexpr Setting<juce::String> lastSelectedOutput{"LastSelectedOutput"};
inline constexpr XmlSetting micCalFileMapping{"MicCalFileMapping"};

// The XML namespaces by which a network device describes itself
inline constexpr Setting<juce::String> protocolNamespace{"ProtocolNamespace", "urn:kavri:kavriio:1"};
inline constexpr Setting<juce::String> endpointNamespace{"EndpointNamespace", "urn:kavri:kavriio:2"};
inline constexpr Setting<juce::String> featuresNamespace{"FeaturesNamespace", "urn:kavri:features:1"};

} // namespace settings

/** The keys of "kavriio.settings" that the set-up page shares with the network drivers, which have the others. */
namespace device_settings
{

inline constexpr Setting<bool> enableIpOverride{"EnableIPOverride"};
inline constexpr Setting<juce::String> deviceAddress{"Device"}; ///< "TCP:host:port"

} // namespace device_settings
