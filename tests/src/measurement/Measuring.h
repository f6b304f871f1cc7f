#pragma once

#include "audio/AudioManager.h"
#include "audio/capture/CaptureManager.h"
#include "core/Language.h"
#include "fixtures/Projects.h"
#include "measurement/MeasurementManager.h"
#include "support/MessageLoop.h"
#include "support/ScopedConfiguration.h"
#include "support/ScriptedPrompts.h"

#include <gmock/gmock.h>

/** Measures as the pages do, without a window. */
class Measuring : public testing::Test
{
protected:
    Measuring()
    {
        installLanguageTable();
        manager.addListener(&log);
    }

    ~Measuring() override { closeDevices(); }

    /** For a test to call before its devices go. */
    static void closeDevices()
    {
        MeasurementManager::getInstance(true);
        CaptureManager::getInstance(true);
        AudioManager::getInstance(true);
    }

    /** Scans, and starts a project on the first device with that microphone. */
    void connect(unsigned channels, int microphone)
    {
        document = test::newProject(channels);
        capture.rescanDevices();
        audio.rescanDevices();
        ASSERT_TRUE(audio.selectDevice(0)) << audio.getNumDevices() << " devices; " << audio.getLastErrorMessage();
        document->readDeviceTopology("device", *audio.getCurrentDevice().device);
        capture.setDeviceIndex(microphone);
    }

    /** What the listeners heard until the pool was idle. */
    std::string measure(unsigned position)
    {
        log.text.clear();
        EXPECT_TRUE(manager.startMeasurementSequence(position)) << user.transcript();
        test::waitForJobs();
        return log.text;
    }

    test::ScriptedPrompts user;
    test::MeasurementLog log;
    kavri::KavriDocument::Ptr document;
    AudioManager& audio = *AudioManager::getInstance();
    CaptureManager& capture = *CaptureManager::getInstance();
    MeasurementManager& manager = *MeasurementManager::getInstance();
};
