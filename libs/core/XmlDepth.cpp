#include "XmlDepth.h"

#include <algorithm>

namespace
{

/** Markup must end here exactly where it ends for the parser, or a document could hide its depth. */
class DepthScanner
{
public:
    explicit DepthScanner(std::string_view document) : rest(document) {}

    bool exceeds(std::size_t limit)
    {
        std::size_t depth = 0;
        for (skipPast("<"); !rest.empty(); skipPast("<"))
        {
            if (skipMarkupThatIsNoTag())
                continue;

            if (take("/"))
            {
                skipPast(">");
                depth -= std::min<std::size_t>(depth, 1);
            }
            else if (depth == limit)
                return true;
            else if (skipStartTag())
                ++depth;
        }
        return false;
    }

private:
    bool skipMarkupThatIsNoTag()
    {
        if (take("?"))
            skipPast("?>");
        else if (take("!--"))
            skipPast("-->");
        else if (take("![CDATA["))
            skipPast("]]>");
        else if (take("!DOCTYPE ") || take("!DOCTYPE\t") || take("!DOCTYPE\r") || take("!DOCTYPE\n"))
            skipDoctype();
        else if (take("!"))
            skipPast(">");
        else
            return false;
        return true;
    }

    void skipDoctype()
    {
        for (int brackets = 0; !rest.empty();)
        {
            const auto found = skipPastAnyOf(brackets == 0 ? "[>" : "[]");
            if (found == '>')
                return;
            brackets += found == '[' ? 1 : -1;
        }
    }

    /** False for an element that closes itself. */
    bool skipStartTag()
    {
        skipTo(rest.find_first_of(" \t\r\n/>"));
        auto found = skipPastAnyOf("=/>");
        for (; found == '='; found = skipPastAnyOf("=/>"))
        {
            const auto quote = skipPastAnyOf("'\"");
            skipPast({&quote, 1});
        }
        return found == '>';
    }

    bool take(std::string_view start)
    {
        const auto matches = rest.starts_with(start);
        skipTo(matches ? start.size() : 0);
        return matches;
    }

    void skipPast(std::string_view end)
    {
        skipTo(rest.find(end));
        skipTo(end.size());
    }

    char skipPastAnyOf(std::string_view candidates)
    {
        skipTo(rest.find_first_of(candidates));
        const auto found = rest.empty() ? '\0' : rest.front();
        skipTo(1);
        return found;
    }

    void skipTo(std::size_t position) { rest.remove_prefix(std::min(position, rest.size())); }

    std::string_view rest;
};

} // namespace

bool isXmlDeeperThan(std::string_view document, std::size_t limit)
{
    return DepthScanner(document).exceeds(limit);
}
