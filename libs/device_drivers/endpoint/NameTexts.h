#pragma once

#include "EndpointInfo.h"

/** The one-line JSON objects by which the program knows an endpoint and its outputs. */
namespace kio::driver
{

std::string deviceNameText(const EndpointInfo& info);
std::string channelNameText(const endpoint::SpeakerInfo& speaker);

} // namespace kio::driver
