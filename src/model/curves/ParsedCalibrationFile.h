#pragma once

#include "model/curves/IDataProvider.h"
#include "toolbox/TargetParams.h"

#include <vector>

/** A microphone's frequency response in dB over Hz, read from its maker's text file.

    A data line has two or three numbers, parted by blanks, colons or semicolons, with a decimal point or comma. Of the
    first two columns the one that spans more is the frequency. Every other kind of line is skipped.
*/
class ParsedCalibrationFile final : public kavri::IDataProvider<float>
{
public:
    /** Returns the number of data lines, or 0 when the file is unreadable or is no plausible calibration. */
    int parse(const juce::File& file);

    /** Frequencies are positive and rise strictly; lines that broke the rise are left out. */
    const std::vector<kavritoolbox::targetBreakPointS>& getPoints() const { return points; }

    unsigned size() const override { return static_cast<unsigned>(points.size()); }

    float getX(int index) const override { return points[static_cast<std::size_t>(index)].freq; }
    float getY(int index) const override { return points[static_cast<std::size_t>(index)].gain; }

    /** The ranges cover all data lines, also those that were left out. */
    float getMinX() const override { return frequencyRange.getStart(); }
    float getMaxX() const override { return frequencyRange.getEnd(); }
    float getMinY() const override { return gainRange.getStart(); }
    float getMaxY() const override { return gainRange.getEnd(); }

    unsigned findIndex(float x) const override { return findLastPointBelow(x); }

private:
    std::vector<kavritoolbox::targetBreakPointS> points;
    juce::Range<float> frequencyRange;
    juce::Range<float> gainRange;
};
