#include "HeaderText.h"

#include <algorithm>

namespace upnp
{
namespace
{

char toUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string trimmed(std::string_view text)
{
    constexpr auto whiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(whiteSpace) + 1));
}

} // namespace

Headers parseHeaders(std::string_view message)
{
    Headers headers;
    for (auto end = message.find('\n'); end != std::string_view::npos; end = message.find('\n'))
    {
        const auto line = message.substr(0, end);
        message.remove_prefix(end + 1);

        if (const auto colon = line.find(':'); colon != std::string_view::npos)
        {
            auto name = trimmed(line.substr(0, colon));
            std::ranges::transform(name, name.begin(), toUpper);
            headers.emplace(std::move(name), trimmed(line.substr(colon + 1)));
        }
    }
    return headers;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, toUpper, toUpper);
}

bool hasControlCharacters(std::string_view text)
{
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == '\x7f'; });
}

} // namespace upnp
