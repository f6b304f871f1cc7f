#include "StreamBufferHandler.h"

#include <algorithm>

template <typename Char>
StreamBufferHandler<Char>::StreamBufferHandler(int bufferSize, std::size_t putBackSize)
    : putBack(putBackSize), buffer(static_cast<std::size_t>(std::max(bufferSize, 1)) + putBackSize)
{
    auto* end = buffer.data() + buffer.size();
    this->setp(buffer.data(), end - putBack);
    this->setg(end, end, end);
}

template <typename Char>
void StreamBufferHandler<Char>::rethrowIfInterrupted() const
{
    if (interruption)
        std::rethrow_exception(interruption);
}

template <typename Char>
bool StreamBufferHandler<Char>::writeBlock(const Char*, int)
{
    return true;
}

template <typename Char>
std::int64_t StreamBufferHandler<Char>::readBlock(Char*, int)
{
    return 0;
}

template <typename Char>
template <typename Step>
void StreamBufferHandler<Char>::latching(Step step)
{
    if (failed)
        return;
    try
    {
        step();
    }
    catch (...)
    {
        failed = true;
        interruption = std::current_exception();
    }
}

template <typename Char>
int StreamBufferHandler<Char>::sync()
{
    if (const auto count = static_cast<int>(this->pptr() - this->pbase()); count > 0)
    {
        latching([&] { failed = !writeBlock(this->pbase(), count); });
        this->pbump(-count);
    }

    // Never an error: Boost's archives answer a failed stream by throwing from their destructors.
    return 0;
}

template <typename Char>
auto StreamBufferHandler<Char>::overflow(typename Traits::int_type character) -> typename Traits::int_type
{
    sync();
    if (!Traits::eq_int_type(character, Traits::eof()))
        this->sputc(Traits::to_char_type(character));
    return 0;
}

template <typename Char>
auto StreamBufferHandler<Char>::underflow() -> typename Traits::int_type
{
    if (this->gptr() < this->egptr())
        return Traits::to_int_type(*this->gptr());

    const auto kept = std::min(putBack, static_cast<std::size_t>(this->egptr() - this->eback()));
    Traits::move(buffer.data(), this->egptr() - kept, kept);
    auto* start = buffer.data() + kept;

    std::int64_t count = 0;
    latching([&] { count = std::max<std::int64_t>(readBlock(start, static_cast<int>(buffer.size() - kept)), 0); });

    this->setg(buffer.data(), start, start + count);
    return count > 0 ? Traits::to_int_type(*start) : Traits::eof();
}

template class StreamBufferHandler<char>;
