/*
 * Finds and draws the rows of the step bar from the same top and row height, so that a click meets
 * the row the user sees. find() holds the one range check: its null ends the drawing loop and
 * becomes -1 in rowAt(). How a row looks follows from its place before or after currentIndex, its
 * own enabled flag and whether the whole list is active.
 */
#include "StepList.h"

#include "core/ResourceManager.h"

namespace
{
constexpr int iconLeft = 5;
constexpr int iconTop = 4;
constexpr int iconSize = 32;
constexpr int labelLeft = iconLeft + iconSize + 10;
constexpr int checkMarkMargin = 10;
constexpr float labelFontHeight = 17.0f;
constexpr float dimmedOpacity = 0.5f;

const juce::Colour reachedColour{0xff323a3f};
const juce::Colour aheadColour{0xff7d7d7d};
const juce::Colour lockedColour{0xffb4b4b4};

/** The line between the bar and the page, which leaves the current row open towards the page like a tab. */
void drawSeparator(juce::Graphics& g, juce::Rectangle<int> bounds, juce::Rectangle<int> currentRow)
{
    const juce::Colour edge{0xffb2b3b4};
    // A strip one pixel wide at the right edge. It stops at the top of the current row and goes on
    // at its bottom: for row 1 the gap runs from 90 to 130.
    const auto line = bounds.withLeft(bounds.getRight() - 1);

    const auto above = line.withBottom(currentRow.getY());
    g.setGradientFill(juce::ColourGradient::vertical(juce::Colour(0xffafe4f8), edge, above));
    g.fillRect(above);

    const auto below = line.withTop(currentRow.getBottom());
    g.setGradientFill(juce::ColourGradient::vertical(edge, juce::Colours::white, below));
    g.fillRect(below);

    // The tab's upper and lower edges fade in from white at the left to meet the strip's colour at
    // the right.
    g.setGradientFill(juce::ColourGradient::horizontal(juce::Colours::white, edge, currentRow));
    g.fillRect(currentRow.withHeight(1));
    g.fillRect(currentRow.withTop(currentRow.getBottom() - 1));
}

void drawCheckMark(juce::Graphics& g, juce::Rectangle<int> row)
{
    const auto mark = getImage(ImageId::passed);
    g.drawImageAt(mark, row.getRight() - checkMarkMargin - mark.getWidth(),
                  row.getY() + iconTop + mark.getHeight() / 3);
}
} // namespace

const StepList::Step* StepList::find(int index) const
{
    // The pointer holds only until a step is added, as the vector may then move its elements.
    return juce::isPositiveAndBelow(index, steps.size()) ? &steps[static_cast<std::size_t>(index)] : nullptr;
}

int StepList::rowAt(int y) const
{
    // y 91 gives row 1, but y 90 is that row's top line and gives -1. Above the rows the division
    // rounds towards zero, so y 30 gives index 0, which the comparison with rowTop(0) = 50
    // rejects.
    const int index = (y - stepsTop) / rowHeight;
    return y > rowTop(index) && find(index) != nullptr ? index : -1;
}

void StepList::draw(juce::Graphics& g, juce::Rectangle<int> bounds, bool active) const
{
    const auto rowOf = [&](int index) { return bounds.withY(rowTop(index)).withHeight(rowHeight); };
    if (currentIndex >= 0)
        drawSeparator(g, bounds, rowOf(currentIndex));

    g.setFont(labelFontHeight);
    for (int index = 0; const auto* step = find(index); ++index)
    {
        // The index still advances, so a hidden step leaves a gap and the rows below keep their
        // places.
        if (step->hidden)
            continue;

        const auto row = rowOf(index);
        const bool reached = index <= currentIndex;
        // This colour's alpha also sets the icon's opacity. For a locked step the last argument of
        // drawImage() makes the icon a mask filled with this grey.
        g.setColour(juce::Colours::grey.withAlpha(active && reached ? 1.0f : dimmedOpacity));
        g.drawImage(step->icon, iconLeft, row.getY() + iconTop, iconSize, iconSize, 0, 0, iconSize, iconSize,
                    !step->enabled);
        if (index < currentIndex)
            drawCheckMark(g, row);

        // Locked wins over position: with currentIndex 2, an enabled row 3 gets the ahead colour,
        // a locked one the locked colour.
        g.setColour(!active || !step->enabled ? lockedColour : reached ? reachedColour : aheadColour);
        g.drawText(step->name, row.withX(labelLeft), juce::Justification::centredLeft, false);
    }
}
