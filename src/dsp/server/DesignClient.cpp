/*
 * Sends the channels' time correction requests to a server and returns its FIRs once they fit what
 * was asked. askServer() encodes the requests, post() does the transfer, and satisfies() compares
 * each channel's answer with its request. Each failure ends as a std::runtime_error with a
 * translated text, which FinalizeTimeCorrFilterJob shows as the reason.
 */
#include "DesignClient.h"

#include "core/Text.h"

namespace design_exchange
{

namespace
{

constexpr int statusOk = 200;

/** A time correction is an all-pass, whose energy is 1. Anything far from that must not reach a loudspeaker. */
constexpr double energyTolerance = 0.5;

[[noreturn]] void fail(const juce::String& text)
{
    throw std::runtime_error(text.toStdString());
}

juce::MemoryBlock post(const juce::String& address, const juce::MemoryBlock& body, std::chrono::milliseconds timeout)
{
    juce::WebInputStream stream(juce::URL::createWithoutParsing(address).withPOSTData(body), false);
    stream.withCustomRequestCommand("POST")
        .withExtraHeaders("Content-Type: application/octet-stream\r\nExpect:")
        .withConnectionTimeout(static_cast<int>(timeout.count()));

    const bool isWebAddress = address.startsWithIgnoreCase("http://") || address.startsWithIgnoreCase("https://");
    // Other kinds of address are turned down before connecting. A status of 0 means that no HTTP
    // answer came.
    if (!isWebAddress || !stream.connect(nullptr) || stream.getStatusCode() == 0)
        fail(juce::translate("DS_NoAnswer"));
    if (stream.getStatusCode() != statusOk)
        fail(StringFormatter(juce::translate("DS_BadStatus")).arg(juce::String(stream.getStatusCode())));

    juce::MemoryBlock answer;
    // Reads no more than maxMessageBytes, however much the server sends.
    stream.readIntoMemoryBlock(answer, maxMessageBytes);
    return answer;
}

bool satisfies(const FirsByRate& firs, const TimeCorrectionRequest& request)
{
    const auto isAsAsked = [&](unsigned rate)
    {
        const auto fir = firs.find(rate);
        return fir != firs.end() && fir->second.size() == timeCorrectionTaps(request, rate) &&
               std::abs(analysis::energy(fir->second) - 1) < energyTolerance;
    };
    // The equal count rules out extra rates, and the check of each rate rules out missing ones.
    // The energy must lie between 0.5 and 1.5.
    return firs.size() == request.desiredSampleRates.size() &&
           std::ranges::all_of(request.desiredSampleRates, isAsAsked);
}

} // namespace

Answer askServer(const juce::String& address, const Request& request, std::chrono::milliseconds timeout)
{
    const auto body = post(address, encode(request), timeout);
    try
    {
        // Compares by position, and is also false when the number of channels differs.
        if (auto firs = decodeAnswer(body); std::ranges::equal(firs, request, satisfies))
            return firs;
    }
    catch (const std::exception&)
    {
        // To the user, an answer that cannot be read is the same as a wrong one.
    }
    // Stands outside the try block, as its own exception would otherwise be caught there.
    fail(juce::translate("DS_BadAnswer"));
}

} // namespace design_exchange
