#pragma once

#include <cstdint>
#include <exception>
#include <streambuf>
#include <vector>

/** A standard stream buffer that moves its data in blocks; the base of the adapters in StreamBuffers.h.

    A standard stream swallows what its buffer throws, so a failed write and an exception (a cancellation) are latched
    here instead. From then on output is dropped and input ends. The owner flushes its stream and then asks.
*/
template <typename Char>
class StreamBufferHandler : public std::basic_streambuf<Char>
{
public:
    static constexpr int defaultBufferSize = 32768;

    /** Whether a block could not be written, or an exception was latched. */
    bool hasFailed() const { return failed; }

    /** Throws again what the stream or the progress receiver threw, if anything. */
    void rethrowIfInterrupted() const;

protected:
    using Traits = std::char_traits<Char>;

    explicit StreamBufferHandler(int bufferSize = defaultBufferSize, std::size_t putBackSize = 1);

    /** False when the sink did not take the block. A subclass that writes calls sync in its destructor. */
    virtual bool writeBlock(const Char* block, int count);

    /** The number of characters delivered; 0 at the end of the source. */
    virtual std::int64_t readBlock(Char* space, int count);

    int sync() override;
    typename Traits::int_type overflow(typename Traits::int_type character) override;
    typename Traits::int_type underflow() override;

private:
    template <typename Step>
    void latching(Step step);

    const std::size_t putBack;
    std::vector<Char> buffer;
    bool failed = false;
    std::exception_ptr interruption;
};

extern template class StreamBufferHandler<char>;
