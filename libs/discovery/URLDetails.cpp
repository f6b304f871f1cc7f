#include "URLDetails.h"

#include "HeaderText.h"

#include <algorithm>
#include <charconv>

namespace utility
{
namespace
{

std::string_view takeWhile(std::string_view& text, std::string_view characters)
{
    const auto taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

bool isFourNumbers(std::string_view digitsAndDots)
{
    return std::ranges::count(digitsAndDots, '.') == 3 && !digitsAndDots.starts_with('.') &&
           !digitsAndDots.ends_with('.') && digitsAndDots.find("..") == std::string_view::npos;
}

} // namespace

std::optional<URLDetails> parseLocation(std::string_view location)
{
    constexpr std::string_view scheme = "http://";
    if (upnp::equalsIgnoringCase(location.substr(0, scheme.size()), scheme))
        location.remove_prefix(scheme.size());

    const auto host = takeWhile(location, "0123456789.");
    if (!isFourNumbers(host) || takeWhile(location, ":") != ":")
        return std::nullopt;

    const auto port = parsePort(takeWhile(location, "0123456789"));
    if (!port || upnp::hasControlCharacters(location))
        return std::nullopt;

    return URLDetails{std::string(host), *port, std::string(location)};
}

std::optional<std::uint16_t> parsePort(std::string_view digits)
{
    std::uint16_t port = 0;
    const auto* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, port).ptr != end || port == 0)
        return std::nullopt;
    return port;
}

} // namespace utility
