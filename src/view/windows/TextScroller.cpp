/*
 * Moves a text wider than its bar by a fixed step per tick, so its speed depends on how often
 * tick() is called.
 */
#include "TextScroller.h"

namespace
{
constexpr int restTicks = 50;
constexpr float pixelsPerTick = 2.0f;
constexpr float inset = 3.0f;
} // namespace

// scrolls() reads overhang, which must therefore stay declared before offset. A text of 80 in a
// bar of 100 gets overhang -20 and offset 10.
TextScroller::TextScroller(float textWidth, float barWidth)
    : overhang(textWidth - barWidth), offset(scrolls() ? inset : -overhang / 2)
{
}

void TextScroller::tick()
{
    if (!scrolls() || ++ticks <= restTicks)
        return;

    if (overhang + offset >= -inset)
    {
        offset -= pixelsPerTick;
        tickOfLastMove = ticks;
    }
    else if (ticks - tickOfLastMove > restTicks)
    {
        ticks = 0;
        offset = inset;
    }
}
