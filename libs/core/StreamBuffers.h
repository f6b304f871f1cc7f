#pragma once

#include "IProgressCallback.h"
#include "StreamBufferHandler.h"

#include <juce_core/juce_core.h>

// Standard stream buffers over JUCE's streams. None of them owns its stream or its progress receiver.

template <typename Char>
class InputStreamBuffer final : public StreamBufferHandler<Char>
{
public:
    explicit InputStreamBuffer(juce::InputStream& from) : source(from) {}

private:
    std::int64_t readBlock(Char* space, int count) override { return source.read(space, count); }

    juce::InputStream& source;
};

template <typename Char>
class OutputStreamBuffer final : public StreamBufferHandler<Char>
{
public:
    explicit OutputStreamBuffer(juce::OutputStream& to) : sink(to) {}
    ~OutputStreamBuffer() override { this->sync(); }

private:
    bool writeBlock(const Char* block, int count) override { return sink.write(block, static_cast<size_t>(count)); }

    juce::OutputStream& sink;
};

/** Reports the share of the expected total that has been written, once per block. */
template <typename Char>
class OutputStreamBufferWithCallback final : public StreamBufferHandler<Char>
{
public:
    OutputStreamBufferWithCallback(juce::OutputStream& to, kavri::IProgressCallback* progress,
                                   std::uint64_t expectedTotal)
        : sink(to), receiver(progress), total(expectedTotal)
    {
    }

    ~OutputStreamBufferWithCallback() override { this->sync(); }

private:
    bool writeBlock(const Char* block, int count) override
    {
        if (!sink.write(block, static_cast<size_t>(count)))
            return false;

        written += static_cast<std::uint64_t>(count);
        if (receiver != nullptr)
            receiver->progress(written < total ? static_cast<double>(written) / static_cast<double>(total) : 1.0);
        return true;
    }

    juce::OutputStream& sink;
    kavri::IProgressCallback* const receiver;
    const std::uint64_t total;
    std::uint64_t written = 0;
};

/** Reports how far `measuredStream`, the file beneath a decompressing source, has got towards `progressTotal`. */
template <typename Char>
class InputStreamBufferWithCallback final : public StreamBufferHandler<Char>
{
public:
    /** A negative `deliveryLimit`, as from a source that cannot tell its length, is no limit. */
    InputStreamBufferWithCallback(juce::InputStream& from, std::int64_t deliveryLimit, std::int64_t progressTotal,
                                  kavri::IProgressCallback* progress, juce::InputStream& measuredStream)
        : source(from),
          remaining(deliveryLimit < 0 ? std::numeric_limits<std::int64_t>::max() : deliveryLimit),
          total(progressTotal),
          receiver(progress),
          measured(measuredStream)
    {
    }

private:
    std::int64_t readBlock(Char* space, int count) override
    {
        if (remaining == 0)
            return 0;

        const int delivered = source.read(space, static_cast<int>(std::min<std::int64_t>(count, remaining)));
        remaining -= std::max(delivered, 0);
        if (receiver != nullptr)
        {
            const auto position = measured.getPosition();
            receiver->progress(position < total ? static_cast<double>(position) / static_cast<double>(total) : 1.0);
        }
        return delivered;
    }

    juce::InputStream& source;
    std::int64_t remaining;
    const std::int64_t total;
    kavri::IProgressCallback* const receiver;
    juce::InputStream& measured;
};

/** Stores nothing, and adds the number of characters written to the caller's counter. */
template <typename Char>
class SizeofOutputStreamBuffer final : public StreamBufferHandler<Char>
{
public:
    explicit SizeofOutputStreamBuffer(std::uint64_t& byteCounter) : counter(byteCounter) {}
    ~SizeofOutputStreamBuffer() override { this->sync(); }

private:
    bool writeBlock(const Char*, int count) override
    {
        counter += static_cast<std::uint64_t>(count);
        return true;
    }

    std::uint64_t& counter;
};
