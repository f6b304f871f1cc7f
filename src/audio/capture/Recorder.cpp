/*
 * Turns microphone blocks into a level and, while a writer is active, into a recording. start and
 * stop put records into one ring, which process empties at the head of its next block, or stop
 * itself when no block comes. A replaced writer returns through the other ring and is deleted on
 * the capture thread. The list owns the writers and the real-time side only borrows them, so none
 * may be erased before exchangeWriter has let go of it.
 */
#include "Recorder.h"

namespace
{

constexpr int disposalPeriodMs = 250;
constexpr int stopRoundMs = 20;
constexpr int stopRounds = 99;
constexpr float levelSmoothing = 0.9f;
constexpr float fullScale = 0.999f;

/** A sample that the converter clipped stays at full scale, or turning the gain down would hide the clipping. */
float amplified(float sample, float gain)
{
    // With a gain of 0.5, a sample of 0.5 becomes 0.25 while a clipped 1.0 stays 1.0.
    return std::abs(sample) >= fullScale ? sample * std::max(gain, 1.0f) : sample * gain;
}

} // namespace

Recorder::Recorder()
{
    thread.addTimeSliceClient(this);
    thread.startThread();
}

Recorder::~Recorder()
{
    thread.stopThread(-1);
}

void Recorder::process(std::span<const float> block) noexcept
{
    // Skips the block while stop plays this side, since waiting could stall the audio thread.
    if (realTimeSideTaken.test_and_set())
        return;
    toRealTime.dispatchAll(ETransport::captureRealTime);

    const float factor = gain;
    float peak = 0.0f;
    for (std::array<float, 256> scaled; !block.empty();)
    {
        const auto count = std::min(block.size(), scaled.size());
        for (std::size_t i = 0; i < count; ++i)
        {
            scaled[i] = amplified(block[i], factor);
            peak = std::max(peak, std::abs(scaled[i]));
        }
        if (activeWriter != nullptr)
            activeWriter->recording->append({scaled.data(), count});
        block = block.subspan(count);
    }

    // Starting from 0, blocks that peak at 1 move the level to 0.1, then to 0.19.
    level = levelSmoothing * level + (1 - levelSmoothing) * std::min(peak, 1.0f);
    realTimeSideTaken.clear();
}

void Recorder::start(CaptureData::Ptr recording)
{
    const std::scoped_lock locked(controlMutex, writersMutex);
    writers.push_back(std::make_unique<CaptureWriter>(std::move(recording)));
    writing = true;
    toRealTime.write(CStartCaptureEvent{{}, writers.back().get()});
}

void Recorder::stop()
{
    const std::scoped_lock locked(controlMutex);
    if (!writing)
        return;

    toRealTime.write(CStopCaptureEvent());
    for (int round = 0; round < stopRounds && writing; ++round)
    {
        juce::Thread::sleep(stopRoundMs);
        // Succeeds only when process is not inside, so one thread at a time empties the ring and
        // touches activeWriter.
        if (writing && !realTimeSideTaken.test_and_set())
        {
            toRealTime.dispatchAll(ETransport::captureRealTime);
            realTimeSideTaken.clear();
        }
    }
}

void Recorder::exchangeWriter(CaptureWriter* next)
{
    if (auto* finished = std::exchange(activeWriter, next))
        fromRealTime.write(CDisposeWriterEvent{{}, finished});
    writing = next != nullptr;
}

void Recorder::dispose(CaptureWriter* writer)
{
    const std::scoped_lock locked(writersMutex);
    std::erase_if(writers, [writer](const auto& owned) { return owned.get() == writer; });
}

int Recorder::useTimeSlice()
{
    fromRealTime.dispatchAll(ETransport::captureNonRealTime);
    return disposalPeriodMs;
}
