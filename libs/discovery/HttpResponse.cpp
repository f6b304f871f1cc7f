#include "HttpResponse.h"

#include "HeaderText.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace upnp
{
namespace
{

void checkStatusLine(const std::string& line)
{
    constexpr unsigned statusOk = 200;

    std::istringstream words(line);
    words.imbue(std::locale::classic());
    std::string version;
    unsigned status = 0;
    if (!(words >> version >> status) || !version.starts_with("HTTP/"))
        throw std::runtime_error("invalid response");
    if (status != statusOk)
        throw std::runtime_error("response code: " + std::to_string(status));
}

std::size_t announcedLength(const Headers& headers)
{
    const auto length = headers.find("CONTENT-LENGTH");
    return length == headers.end() ? 0 : static_cast<std::size_t>(std::max(0, std::stoi(length->second)));
}

} // namespace

void HttpResponse::append(std::string_view bytes)
{
    content += bytes;
    if (!headRead)
        readHead();

    if (std::max(content.size(), expectedBytes) > (headRead ? maxBodyBytes : maxHeadBytes))
        throw std::length_error("response too large");
}

bool HttpResponse::isComplete() const
{
    return headRead && (expectedBytes > 0 ? content.size() >= expectedBytes : closed);
}

void HttpResponse::readHead()
{
    constexpr std::string_view blankLine = "\r\n\r\n";
    const auto end = content.find(blankLine);
    if (end == std::string::npos)
        return;

    const auto head = content.substr(0, end + blankLine.size());
    checkStatusLine(head.substr(0, head.find('\n')));
    expectedBytes = announcedLength(parseHeaders(head));
    content.erase(0, head.size());
    headRead = true;
}

} // namespace upnp
