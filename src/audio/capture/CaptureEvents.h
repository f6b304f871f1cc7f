#pragma once

#include "core/EventRegistry.h"
#include "model/CaptureData.h"

/** Holds a recording for the real-time side, which must never be the one to release it. */
struct CaptureWriter
{
    const CaptureData::Ptr recording;
};

struct CStartCaptureEvent : kavri::CEvent<CStartCaptureEvent>
{
    CaptureWriter* writer = nullptr;
};

struct CStopCaptureEvent : kavri::CEvent<CStopCaptureEvent>
{
};

struct CDisposeWriterEvent : kavri::CEvent<CDisposeWriterEvent>
{
    CaptureWriter* writer = nullptr;
};
