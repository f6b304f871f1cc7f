#pragma once

/** Places a text in a bar: centred when it fits. A longer one rests, runs to its end, rests, and jumps back. */
class TextScroller
{
public:
    TextScroller() = default;
    TextScroller(float textWidth, float barWidth);

    bool scrolls() const { return overhang > 0; }
    /** The text's x in the bar. */
    float getOffset() const { return offset; }
    void tick();

private:
    float overhang = 0;
    float offset = 0;
    int ticks = 0;
    int tickOfLastMove = 0;
};
