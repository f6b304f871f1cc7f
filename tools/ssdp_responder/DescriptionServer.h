#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ssdp_responder
{

/** A device's small web server, on a free port of every interface and a thread of its own. Any thread.

    A path that is not served answers 404.
*/
class DescriptionServer
{
public:
    enum class Afterwards
    {
        close,
        keepOpen
    };

    DescriptionServer();
    ~DescriptionServer();

    void serve(const std::string& path, const std::string& body, const std::string& contentType = "text/xml");

    /** Answers with exactly these bytes, to play a device that stalls or talks nonsense. */
    void serveRaw(const std::string& path, std::string response, Afterwards afterwards = Afterwards::close);

    std::uint16_t port() const;

    /** The URL under which others on the network reach the path. */
    std::string location(const std::string& path) const;

    /** The requests so far, each up to and including its blank line. */
    std::vector<std::string> requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace ssdp_responder
