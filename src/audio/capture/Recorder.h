#pragma once

#include "CaptureEvents.h"

#include "audio/EventRing.h"

/** The signal path of capture: gain, level, and the recording when there is one. Only one may exist at a time.

    Starting and stopping reach the audio thread as records in one ring; finished writers come back in another and are
    deleted on the capture thread.
*/
class Recorder final : private juce::TimeSliceClient
{
public:
    Recorder();
    ~Recorder() override;

    /** The audio thread's one entry. */
    void process(std::span<const float> block) noexcept;

    /** Fills the recording from the next block on. */
    void start(CaptureData::Ptr recording);

    /** Returns once nothing is written any more, also when the device has stopped delivering. */
    void stop();

    bool isRecording() const { return writing; }

    std::atomic<float> gain{1.0f};

    /** The smoothed peak of the blocks, from 0 to 1. */
    std::atomic<float> level{0.0f};

private:
    using ETransport = kavri::transport::ETransport;

    struct CRTEventHandler final : kavri::CEventHandler<CStartCaptureEvent, ETransport::captureRealTime>,
                                   kavri::CEventHandler<CStopCaptureEvent, ETransport::captureRealTime>
    {
        explicit CRTEventHandler(Recorder& owner) : recorder(owner) {}
        void handleTypedEvent(const CStartCaptureEvent& event) override { recorder.exchangeWriter(event.writer); }
        void handleTypedEvent(const CStopCaptureEvent&) override { recorder.exchangeWriter(nullptr); }
        Recorder& recorder;
    };

    struct CNonRTEventHandler final : kavri::CEventHandler<CDisposeWriterEvent, ETransport::captureNonRealTime>
    {
        explicit CNonRTEventHandler(Recorder& owner) : recorder(owner) {}
        void handleTypedEvent(const CDisposeWriterEvent& event) override { recorder.dispose(event.writer); }
        Recorder& recorder;
    };

    void exchangeWriter(CaptureWriter* next);
    void dispose(CaptureWriter* writer);
    int useTimeSlice() override;

    EventRing toRealTime;
    EventRing fromRealTime;

    /** Set by whoever plays the real-time side: the audio thread, or stop() for a device that has fallen silent. */
    std::atomic_flag realTimeSideTaken;
    CaptureWriter* activeWriter = nullptr;
    std::atomic<bool> writing{false};

    std::mutex controlMutex;
    std::mutex writersMutex;
    std::vector<std::unique_ptr<CaptureWriter>> writers;

    CRTEventHandler realTimeHandler{*this};
    CNonRTEventHandler disposalHandler{*this};
    juce::TimeSliceThread thread{"CaptureThread"};
};
