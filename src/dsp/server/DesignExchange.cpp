/*
 * Packs requests and answers into compressed archives, unpacks them again, and can compute an
 * answer in this process. Both message types go through the same pack and unpack templates, so a
 * change to the format there reaches both directions. An answer's map from sample rate to FIR
 * travels as a list of records per channel and is rebuilt on arrival.
 */
#include "DesignExchange.h"

#include "core/StreamBuffers.h"
#include "model/archive/ToolboxForms.h"

namespace design_exchange
{

/** One FIR of an answer. */
struct FirRecord
{
    unsigned sampleRate = 0;
    analysis::Samples timeCorrFIR;
};

template <typename Archive>
void serialize(Archive& archive, FirRecord& record, unsigned /*version*/)
{
    kavri::archive::element(archive, "sampleRate", record.sampleRate);
    kavri::archive::element(archive, "timeCorrFIR", record.timeCorrFIR);
}

namespace
{

using AnswerRecords = std::vector<std::vector<FirRecord>>;

template <typename T>
juce::MemoryBlock pack(const char* rootName, const T& value)
{
    juce::MemoryOutputStream bytes;
    {
        // The inner block destroys the compressor before the bytes are fetched, because it writes
        // the end of its stream when it is destroyed.
        juce::GZIPCompressorOutputStream deflated(bytes);
        OutputStreamBuffer<char> buffer(deflated);
        kavri::archive::write(buffer, rootName, value);
    }
    return bytes.getMemoryBlock();
}

template <typename T>
T unpack(const char* rootName, const juce::MemoryBlock& body)
{
    // False means that the stream reads the body in place, so the body must outlive it.
    juce::MemoryInputStream bytes(body, false);
    juce::GZIPDecompressorInputStream inflated(bytes);
    InputStreamBufferWithCallback<char> buffer(inflated, maxMessageBytes, 0, nullptr, bytes);

    T value;
    kavri::archive::read(buffer, rootName, value);
    return value;
}

} // namespace

juce::MemoryBlock encode(const Request& request)
{
    return pack("Request", request);
}

Request decodeRequest(const juce::MemoryBlock& body)
{
    return unpack<Request>("Request", body);
}

juce::MemoryBlock encode(const Answer& answer)
{
    AnswerRecords records;
    for (const auto& firs : answer)
    {
        auto& channel = records.emplace_back();
        for (const auto& [rate, fir] : firs)
            channel.push_back({rate, fir});
    }
    return pack("Answer", records);
}

Answer decodeAnswer(const juce::MemoryBlock& body)
{
    Answer answer;
    for (auto& channel : unpack<AnswerRecords>("Answer", body))
    {
        auto& firs = answer.emplace_back();
        // If two records of a channel share a sample rate, the later one wins.
        for (auto& record : channel)
            firs[record.sampleRate] = std::move(record.timeCorrFIR);
    }
    return answer;
}

Answer answer(const Request& request)
{
    Answer firs;
    // Answers keep the order of the requests, one for each.
    std::ranges::transform(request, std::back_inserter(firs), makeTimeCorrectionFirs);
    return firs;
}

} // namespace design_exchange
