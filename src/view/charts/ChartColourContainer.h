/*
 * Maps small indices to fixed ARGB colours, with a name for the index of each role that the charts
 * draw and an opaque fallback for an index past the end.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** The palette of a channel's charts. */
class ChartColourContainer
{
public:
    static constexpr unsigned averageBeforeColour = 3;
    static constexpr unsigned allAfterColour = 5;
    static constexpr unsigned averageAfterColour = 17;
    static constexpr unsigned targetColour = 18;
    static constexpr unsigned filterColour = 19;
    static constexpr unsigned allBeforeColour = 20;

    /** A glaring red for an index that the palette lacks. */
    static juce::Colour getPaletteColour(unsigned index)
    {
        return juce::Colour(index < palette.size() ? palette[index] : missingColour);
    }

private:
    static constexpr juce::uint32 missingColour = 0xffff0101;
    /* The named indices are positions in this table, so an entry put in or taken out before 20
       shifts them. Index 20 is the last. */
    static constexpr std::array<juce::uint32, 21> palette{
        0xfffa8989, 0xffb5f9b6, 0xfffc6832, 0xffa6e2ff, 0xff94ff6c, 0xff00cca0, 0xff9481c8,
        0xffb460ef, 0xffed4e4e, 0xff009efc, 0xff725a00, 0xffffb28d, 0xff5db5d7, 0xffec0be0,
        0xffe8ffb8, 0xfffa8989, 0xff82d0fc, 0xff94ff6c, 0xfffc6832, 0xff1e1e1e, 0xff6c9fff};
};
