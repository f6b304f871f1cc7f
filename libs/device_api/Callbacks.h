#pragma once

namespace tonvale_io
{

/** Receives a device's microphone signal, on the device's own thread and possibly under its lock: never block. */
class ICaptureCallback
{
public:
    virtual ~ICaptureCallback() = default;

    /** Called once when capture begins. */
    virtual void captureStateChanged(unsigned blockSize) = 0;

    /** One block of mono samples. Devices do not read the result. */
    virtual int processCapturedData(const float* samples, unsigned count) = 0;

    /** The input that the receiver listens to. */
    virtual unsigned getCaptureChannel() = 0;
};

/** Follows a stimulus from channel to channel, on the device's own thread.

    Only some devices call it. Device::isStimulusPlaying works with all of them.
*/
class IStimulusCallback
{
public:
    virtual ~IStimulusCallback() = default;

    virtual void stimulusStarted(unsigned channel) = 0;
    virtual void stimulusFinished(unsigned channel) = 0;
    virtual void stimulusCompleted() = 0;
};

/** Follows a long device operation, on the thread that called it. */
class IProgressCallback
{
public:
    virtual ~IProgressCallback() = default;

    /** Shows a UTF-8 text of the given length in bytes. */
    virtual bool setMessage(const char* text, int length) = 0;

    /** Reports a fraction from 0 to 1. Answering false asks the operation to stop. */
    virtual bool setProgress(float fraction) = 0;
};

} // namespace tonvale_io
