#pragma once

#include "core/EventRegistry.h"

/** The records that a sound card writes to the ring of its filter plug-in, when it has one. */
namespace kavriap
{

/** The plug-in is to leave the card's settings alone while the stream runs. */
struct CLockDeviceSettingsEvent : kavri::CEvent<CLockDeviceSettingsEvent>
{
    bool locked = false;
};

struct CSetFilteringStateEvent : kavri::CEvent<CSetFilteringStateEvent>
{
    bool enabled = false;
};

struct CReloadFilterEvent : kavri::CEvent<CReloadFilterEvent>
{
};

} // namespace kavriap
