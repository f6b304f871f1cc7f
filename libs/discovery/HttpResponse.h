#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace upnp
{

/** Puts an HTTP answer together from the pieces in which it arrives. */
class HttpResponse
{
public:
    static constexpr std::size_t maxHeadBytes = 64 * 1024;
    static constexpr std::size_t maxBodyBytes = 1024 * 1024;

    /** Throws a std::exception when the answer is no HTTP, has another status than 200 or is too large. */
    void append(std::string_view bytes);

    /** The server has closed the connection, which ends a body of unknown length. */
    void endOfStream() { closed = true; }

    bool isComplete() const;
    const std::string& body() const { return content; }

private:
    void readHead();

    std::string content; ///< Holds the head too, until that has been read.
    bool headRead = false;
    bool closed = false;
    std::size_t expectedBytes = 0; ///< 0 when the server does not tell.
};

} // namespace upnp
