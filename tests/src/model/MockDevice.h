/*
 * Stands in for a hardware device, so that tests can script its answers with gmock. Each method of
 * the mock forwards to gmock, which picks the action a test has set with ON_CALL or EXPECT_CALL.
 * Without an action, a call returns the zero value of its type and leaves output parameters
 * untouched. Wrapping the mock in NiceMock silences the warnings about calls nobody expected.
 */
#pragma once

#include "device_api/Device.h"

#include <gmock/gmock.h>

namespace tonvale_io
{

struct MockDevice : Device
{
    // Gives a null pointer until a test sets an action, so code that reads the name needs one.
    MOCK_METHOD(const char*, getName, (), (override));
    MOCK_METHOD(unsigned, getCapabilities, (), (override));
    MOCK_METHOD(bool, isConnected, (), (override));
    MOCK_METHOD(EResult, getLastErrorMessage, (char*, unsigned), (override));
    MOCK_METHOD(EResult, showControlPanel, (void*), (override));
    MOCK_METHOD(unsigned, getNumInputChannels, (), (override));
    MOCK_METHOD(EResult, getInputChannelName, (unsigned, char*, unsigned), (override));
    MOCK_METHOD(unsigned, getNumOutputChannels, (), (override));
    MOCK_METHOD(EResult, getOutputChannelName, (unsigned, char*, unsigned), (override));
    MOCK_METHOD(EResult, getChannelLabel, (unsigned, unsigned, char*, unsigned), (override));
    // Returns false by default and leaves the number behind the pointer as the caller had it.
    MOCK_METHOD(bool, getSampleRate, (unsigned, unsigned*), (override));
    MOCK_METHOD(unsigned, getDefaultSampleRate, (), (override));
    MOCK_METHOD(double, getLatency, (), (override));
    MOCK_METHOD(EResult, start, (unsigned, const unsigned*, unsigned, ICaptureCallback*), (override));
    MOCK_METHOD(bool, stop, (), (override));
    MOCK_METHOD(EResult, playGenericStimulus, (const float*, unsigned, const unsigned*, unsigned, IStimulusCallback*),
                (override));
    MOCK_METHOD(EResult, playStimulus, (EStimulus, const unsigned*, unsigned, IStimulusCallback*), (override));
    MOCK_METHOD(void, stopStimulus, (), (override));
    MOCK_METHOD(bool, isStimulusPlaying, (), (override));
    MOCK_METHOD(EResult, queryStimulus, (EStimulus, unsigned, char*, unsigned), (override));
    MOCK_METHOD(unsigned, getNumSlots, (), (override));
    MOCK_METHOD(bool, setActiveSlot, (unsigned), (override));
    MOCK_METHOD(unsigned, getActiveSlot, (), (override));
    MOCK_METHOD(bool, getFilterSet, (unsigned, unsigned, FilterSet**), (override));
    MOCK_METHOD(EResult, loadFilterSetFromFile, (unsigned, const char*), (override));
    MOCK_METHOD(EResult, loadFilterSetFromXML, (unsigned, const char*, unsigned), (override));
    MOCK_METHOD(bool, discardFilterSet, (FilterSet*), (override));
    MOCK_METHOD(void, setFilteringState, (bool), (override));
    MOCK_METHOD(bool, getFilteringState, (), (override));
    // The const has to be repeated here, or the method would not override the one in Device. The
    // output buffer is argument 2 counted from zero, the index an action needs to fill it.
    MOCK_METHOD(EResult, getTopologyInformation, (const char*, unsigned, char*, unsigned), (const, override));
    MOCK_METHOD(bool, setMasterVolume, (float), (override));
    MOCK_METHOD(float, getMasterVolume, (char*, unsigned), (override));
    MOCK_METHOD(float, getMaxChannelAttenuation, (), (override));
    MOCK_METHOD(bool, setChannelAttenuation, (unsigned, float), (override));
    MOCK_METHOD(float, getChannelAttenuation, (unsigned), (override));
};

} // namespace tonvale_io
