/*
 * Reads and writes a target as text. Reading goes line by line through a Parser, which remembers
 * the last keyword and hands each value line either to the breakpoint list or to the field of that
 * keyword. One table of keywords, members and limits drives both directions, so a field added
 * there is read, checked and written alike. Invalid input travels as std::invalid_argument up to
 * parseTargetFile(), which adds the line number; by then the target may already hold values from
 * earlier lines.
 */
#include "model/files/TargetFile.h"

#include "core/Product.h"
#include "core/Prompts.h"
#include "core/Text.h"
#include "model/files/PlainText.h"
#include "model/files/ReplacementFile.h"

#include <set>
#include <variant>

using kavritoolbox::targetParamS;

namespace
{

constexpr auto breakpointsKeyword = "BREAKPOINTS";
constexpr float highestFrequencyHz = 96000;
constexpr float lowestCutOffHz = 5;
constexpr float highestHighPassHz = 86400;
constexpr float lowestGainDb = -300;
constexpr float highestGainDb = 100;
constexpr std::size_t fewestBreakpoints = 2;
constexpr int significantDigits = 6;

/** A keyword that takes one value. */
struct Field
{
    const char* keyword;
    std::variant<bool targetParamS::*, int targetParamS::*, float targetParamS::*> member;
    double lowest = std::numeric_limits<int>::min();
    double highest = std::numeric_limits<int>::max();
    const char* complaint = "";
};

// The order here is the order in the written file. A new entry also raises the number of keywords
// that a complete file must have, so files without it then count as incomplete.
constexpr Field scalarFields[] = {
    {"HPSLOPEON", &targetParamS::HPSlopeOn},
    {"LPSLOPEON", &targetParamS::LPSlopeOn},
    {"HPCUTOFF", &targetParamS::f_HP, lowestCutOffHz, highestHighPassHz, "Cutoff outside limits"},
    {"LPCUTOFF", &targetParamS::f_LP, lowestCutOffHz, highestFrequencyHz, "Cutoff outside limits"},
    {"HPORDER", &targetParamS::HPorder, 1, 8, "Order value outside limits"},
    {"LPORDER", &targetParamS::LPorder, 1, 8, "Order value outside limits"},
    {"LOWLIMITHZ", &targetParamS::lowLimitHz, 0, highestFrequencyHz, "Low limit Hz outside limits"},
    {"HIGHLIMITHZ", &targetParamS::highLimitHz, 0, highestFrequencyHz, "High limit Hz outside limits"}};

/** State what must hold, not what must not: a NaN then fails. */
void require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::invalid_argument(complaint);
}

template <typename Number>
Number convert(std::string_view text)
{
    const auto number = kavri::parseNumber<Number>(text);
    if (!number)
        throw std::invalid_argument("Error converting parameter");
    return *number;
}

std::vector<std::string_view> splitValues(const std::string& line, const std::string& keyword, std::size_t count)
{
    auto values = kavri::splitFields(line, " \t");
    if (values.size() != count)
        throw std::invalid_argument(keyword + " expects " + std::to_string(count) + " arguments (read '" + line + "')");
    return values;
}

void readBreakpoint(const std::string& line, std::vector<kavritoolbox::targetBreakPointS>& points)
{
    const auto values = splitValues(line, breakpointsKeyword, 2);
    const auto frequency = convert<float>(values[0]);
    const auto gain = convert<float>(values[1]);

    // Equal frequencies pass, so the curve may have a step. A NaN passes this test too, since no
    // comparison with it holds, and is caught by std::isfinite() below.
    const bool falls = !points.empty() && frequency < points.back().freq;
    require(!falls, "Frequency not monotonously rising");
    require(std::isfinite(frequency) && frequency <= highestFrequencyHz, "Frequency outside limits");
    require(gain >= lowestGainDb && gain <= highestGainDb, "Gain outside limits");
    points.push_back({frequency, gain});
}

void readScalar(const std::string& line, const Field& field, targetParamS& target)
{
    const auto text = splitValues(line, field.keyword, 1).front();
    const auto store = [&]<typename T>(T targetParamS::*member)
    {
        // A bool is read as an int, so 0 gives false and any other whole number true; a float
        // stays a float. For an int, "1.5" fails in convert(), as ".5" is left over.
        const auto value = convert<std::common_type_t<T, int>>(text);
        require(value >= field.lowest && value <= field.highest, field.complaint);
        target.*member = static_cast<T>(value);
    };
    std::visit(store, field.member);
}

class Parser
{
public:
    void readLine(const std::string& line, targetParamS& target)
    {
        if (line.empty() || line.starts_with('#') || selectKeyword(line))
            return;

        // Only a value line gets here, so a keyword without a value does not count as seen. Values
        // ahead of the first keyword are taken as breakpoints, because `current` starts as null.
        seen.insert(current);
        if (current == nullptr)
            readBreakpoint(line, target.tgtBreakPoints);
        else
            readScalar(line, *current, target);
    }

    // A keyword counts once however often it occurs: eight fields and one null for the breakpoints
    // make nine.
    bool hasSeenEveryKeyword() const { return seen.size() == std::size(scalarFields) + 1; }

private:
    bool selectKeyword(const std::string& line)
    {
        // The whole line must equal the keyword, in the same case; "HPORDER 2" on one line is
        // therefore taken as values.
        const auto* field = std::ranges::find(scalarFields, line, &Field::keyword);
        if (field != std::end(scalarFields))
            current = field;
        else if (line == breakpointsKeyword)
            current = nullptr;
        else
            return false;
        return true;
    }

    /** Null stands for the breakpoints. */
    const Field* current = nullptr;
    std::set<const Field*> seen;
};

bool refuse(const juce::String& reason)
{
    Prompts::get().showMessageAsync(Prompts::Icon::WarningIcon, "Read error", reason);
    return false;
}

juce::String toText(double value)
{
    return numberToText(value, significantDigits);
}

} // namespace

bool parseTargetFile(juce::InputStream& stream, targetParamS& target, bool& complete)
{
    Parser parser;
    int lineNumber = 0;
    try
    {
        for (const auto& line : kavri::readLines(stream))
        {
            // Counts before reading, so that an error names its own line; blank lines and comments
            // count too.
            ++lineNumber;
            parser.readLine(line, target);
        }
    }
    catch (const std::invalid_argument& error)
    {
        // The message may quote a line of the file, whose bytes need not be UTF-8.
        return refuse(kavri::textFromUtf8(error.what()) + " , line " + juce::String(lineNumber));
    }

    // Points that the target held before the call count as well.
    if (target.tgtBreakPoints.size() < fewestBreakpoints)
        return refuse("Too few breakpoints (" + juce::String(target.tgtBreakPoints.size()) + ")");

    complete = parser.hasSeenEveryKeyword();
    return true;
}

juce::Result writeTargetFile(const juce::File& file, const targetParamS& target)
try
{
    juce::StringArray lines{juce::String("# Generated by ") + product::displayName + " V" + product::version,
                            juce::String(breakpointsKeyword)};
    for (const auto& point : target.tgtBreakPoints)
        lines.add(toText(point.freq) + " " + toText(point.gain));
    for (const auto& field : scalarFields)
    {
        lines.add(field.keyword);
        // The value goes through double, so a bool is passed on as 1 or 0, which readScalar()
        // takes back.
        lines.add(std::visit([&](auto member) { return toText(target.*member); }, field.member));
    }

    kavri::ReplacementFile replacement(file);
    if (replacement.failedToOpen())
        return replacement.getStatus();

    replacement << lines.joinIntoString("\r\n") << "\r\n";
    // Failed writes and a failed rename surface here: std::system_error derives from
    // std::runtime_error, so the handler below catches both.
    replacement.commit();
    return juce::Result::ok();
}
catch (const std::runtime_error& error)
{
    return juce::Result::fail(kavri::textFromUtf8(error.what()));
}

bool isAcceptableCutOff(float hz, bool highPass)
{
    // These are the limits of the table above, and a NaN fails them. 90000 Hz is accepted for a
    // low-pass but not for a high-pass.
    return hz >= lowestCutOffHz && hz <= (highPass ? highestHighPassHz : highestFrequencyHz);
}
