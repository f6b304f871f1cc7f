/*
 * Carries what a device reports of its stimulus to a measurement listener, by way of events. The
 * device calls the source, which dispatches an event for each report, and the handler turns these
 * into listener calls. Both must exist for as long as the stimulus can play.
 */
#pragma once

#include "core/EventRegistry.h"
#include "device_api/Callbacks.h"
#include "dsp/MeasurementsListener.h"

struct CStimulusStartedEvent : kavri::CEvent<CStimulusStartedEvent>
{
    unsigned channel = 0;
};

struct CStimulusFinishedEvent : kavri::CEvent<CStimulusFinishedEvent>
{
    unsigned channel = 0;
};

struct CStimulusCompletedEvent : kavri::CEvent<CStimulusCompletedEvent>
{
};

/* Dispatch and handlers share this constant, since an event reaches only handlers on the transport
   it was sent by. */
inline constexpr auto stimulusTransport = kavri::transport::ETransport::messageManager;

/** Dispatches what a device reports of its stimulus as events. */
class StimulusEventSource final : public tonvale_io::IStimulusCallback
{
public:
    /* The empty braces initialise the event's base class, which comes before channel in the
       aggregate. */
    void stimulusStarted(unsigned channel) override { dispatch(CStimulusStartedEvent{{}, channel}); }
    void stimulusFinished(unsigned channel) override { dispatch(CStimulusFinishedEvent{{}, channel}); }
    void stimulusCompleted() override { dispatch(CStimulusCompletedEvent()); }

private:
    static void dispatch(const kavri::CEventBase& event) { kavri::dispatchEvent(&event, stimulusTransport); }
};

/** Passes those events on to a listener while it lives. Stop the stimulus before destroying it. */
class CMessageManagerRTEventHandler final : kavri::CEventHandler<CStimulusStartedEvent, stimulusTransport>,
                                            kavri::CEventHandler<CStimulusFinishedEvent, stimulusTransport>,
                                            kavri::CEventHandler<CStimulusCompletedEvent, stimulusTransport>
{
public:
    explicit CMessageManagerRTEventHandler(MeasurementsListenerAsync& receiver) : listener(receiver) {}

private:
    void handleTypedEvent(const CStimulusStartedEvent& event) override
    {
        listener.startedStimulus(static_cast<int>(event.channel));
    }

    /* The listener is not told which channel has finished. */
    void handleTypedEvent(const CStimulusFinishedEvent&) override { listener.stoppedStimulus(); }
    /* Completion is only logged; the job learns of the end by polling the device. */
    void handleTypedEvent(const CStimulusCompletedEvent&) override { listener.logEntry("Stimulus completed"); }

    MeasurementsListenerAsync& listener;
};
