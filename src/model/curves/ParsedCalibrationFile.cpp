/*
 * Turns a calibration text into curve points. parse() collects two columns, decides which one is
 * the frequency, keeps the lines where it rises, and lets checkBreakpoints() accept or refuse the
 * result.
 */
#include "model/curves/ParsedCalibrationFile.h"

#include "model/files/PlainText.h"

namespace
{

using Column = std::vector<float>;

/** The number that the field begins with, or 0. */
float readField(std::string_view field)
{
    const auto number = kavri::takeNumber<float>(field).value_or(0);
    return std::isfinite(number) ? number : 0;
}

/** A third column, which holds the phase if anything, is dropped. */
std::pair<Column, Column> readColumns(juce::InputStream& stream)
{
    Column first, second;
    for (auto& line : kavri::readLines(stream))
    {
        // Done before splitting, so "20,5;1,2" gives 20.5 and 1.2, and a comma never parts two
        // fields.
        std::ranges::replace(line, ',', '.');
        const auto fields = kavri::splitFields(line, " \t:;");
        const bool hasNumbers = line.find_first_of("0123456789.") != std::string::npos;
        if (line.starts_with('#') || !hasNumbers || fields.size() < 2 || fields.size() > 3)
            continue;

        first.push_back(readField(fields[0]));
        second.push_back(readField(fields[1]));
    }
    return {first, second};
}

juce::Range<float> rangeOf(const Column& column)
{
    return juce::Range<float>::findMinAndMax(column.data(), static_cast<int>(column.size()));
}

} // namespace

int ParsedCalibrationFile::parse(const juce::File& file)
{
    juce::FileInputStream stream(file);
    if (stream.failedToOpen())
        return 0;

    auto [frequencies, gains] = readColumns(stream);
    // Frequencies from 20 to 20000 span 19980 and gains from -3 to 2 span 5, so columns in the
    // other order are swapped.
    if (rangeOf(frequencies).getLength() <= rangeOf(gains).getLength())
        frequencies.swap(gains);
    frequencyRange = rangeOf(frequencies);
    gainRange = rangeOf(gains);

    points.clear();
    // Starting from 0, the frequencies 0, 100, 90, 120 leave 100 and 120.
    for (std::size_t line = 0; line < frequencies.size(); ++line)
        if (frequencies[line] > (points.empty() ? 0 : points.back().freq))
            points.push_back({frequencies[line], gains[line]});

    if (kavritoolbox::checkBreakpoints(points))
        return static_cast<int>(frequencies.size());

    points.clear();
    return 0;
}
