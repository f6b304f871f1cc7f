/*
 * Draws the grid, labels and titles of a chart into an image, once per layout, so that painting
 * only has to copy it. On each layout the ticks of both axes are turned into lines with a pixel
 * and a label, which the drawing methods then use. A line with an empty label is still drawn. The
 * frame is painted separately, over the child components.
 */
#include "CartesianCoordinateSystem.h"

#include "Ticks.h"
#include "core/ResourceManager.h"

namespace
{
const juce::Colour ink = juce::Colours::white;
constexpr float gridThickness = 0.25f;

// Compared with the height of the whole component, not of the plot alone.
constexpr int tallestWithCoarseGrid = 500;
constexpr float coarseGridDb = 10;
constexpr float fineGridDb = 5;

/** Keeps a line that lies on the plot's edge from being lost to rounding. */
constexpr float edgeTolerance = 0.01f;

// Labels on the left end at 48, the tick marks start at 50, and the plot begins at plotLeft, which
// is 60.
constexpr float yLabelRight = 48;
constexpr float labelGap = 5;

/** The least distance between the labels of a logarithmic level axis: the height of their usual font. */
constexpr float labelSpacing = 15;
constexpr float yLabelDrop = 4;
constexpr float tickMarkLeft = 50;
constexpr float digitHeightOfFont = 0.68f;
constexpr int xTitleBottomMargin = 5;
constexpr float yTitleInset = 16;

void drawLabel(juce::Graphics& g, const juce::String& text, float fontHeight, float left, float baseline)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(juce::Font(fontHeight), text, left, baseline);
    glyphs.draw(g);
}
} // namespace

CartesianCoordinateSystem::CartesianCoordinateSystem(chart::Kind chartKind) : kind(chartKind)
{
    // Neither this component nor its children take clicks, which go to whatever lies behind.
    setInterceptsMouseClicks(false, false);
}

void CartesianCoordinateSystem::paint(juce::Graphics& g)
{
    g.drawImageAt(background, 0, 0);
}

// Runs after the children have painted, so none of them can cover the frame.
void CartesianCoordinateSystem::paintOverChildren(juce::Graphics& g)
{
    if (plotWidth() <= 0 || plotHeight() <= 0)
        return;

    g.setColour(ink);
    g.drawRect(juce::Rectangle(plotX(), 0, plotWidth(), plotHeight()).toFloat(), gridThickness);
}

void CartesianCoordinateSystem::renderBackground()
{
    // Both sets of lines have to be found before the axes are drawn, since drawXAxis() and
    // drawYAxis() only read them.
    xLines = findXLines();
    yLines = findYLines();

    // An image of the right size is used again, but must be emptied, or the previous grid would
    // show through.
    if (background.getBounds() == getLocalBounds())
        background.clear(background.getBounds());
    else
        background = createSoftwareImage(getWidth(), getHeight());

    juce::Graphics g(background);
    g.setColour(ink);
    drawXAxis(g);
    drawYAxis(g);
    drawTitles(g);
    repaint();
}

std::vector<chart::GridLine> CartesianCoordinateSystem::findXLines() const
{
    // Only the x of the result is used, so the y passed in does not matter.
    const auto pixelOf = [this](float x) { return pointToPixel({x, 0}).x; };
    auto ticks = chart::computeTicks(getXAxisType(), getRange().minX, getRange().maxX, xStep);
    std::erase_if(
        ticks.values, [&](float x)
        { return pixelOf(x) < -edgeTolerance || pixelOf(x) > static_cast<float>(plotWidth()) + edgeTolerance; });

    // A range that ends below 1 is also taken as seconds and labelled in milliseconds, whatever
    // the kind of chart.
    const bool isTime = kind == chart::Kind::impulse || getRange().maxX < 1;
    // Only the nine ticks of a decade are too many to label.
    const bool labelsAll = isTime || ticks.evenlySpaced;
    const auto style = isTime ? chart::LabelStyle::milliseconds : chart::LabelStyle::frequency;
    // Taken from all the ticks at once, so that the labels of an axis share one length.
    const int length = chart::labelLength(ticks.values);

    std::vector<chart::GridLine> lines;
    lines.reserve(ticks.values.size());
    for (const float x : ticks.values)
        lines.push_back({pixelOf(x), labelsAll || chart::isLabelledTick(x) ? formatLabel(style, length, x) : ""});
    return lines;
}

std::vector<chart::GridLine> CartesianCoordinateSystem::findYLines() const
{
    const auto pixelOf = [this](float y) { return pointToPixel({getRange().minX, y}).y; };
    const float levelStep = getHeight() > tallestWithCoarseGrid ? fineGridDb : coarseGridDb;
    const bool isLinear = getYAxisType() == AxisType::linear;
    // An unzoomed frequency chart keeps to round steps of 5 or 10 dB. Otherwise the step follows
    // the range, as layout() computed it.
    const bool isFixed = kind == chart::Kind::frequency && !zoomed && isLinear;

    auto ticks = chart::computeTicks(getYAxisType(), getRange().minY, getRange().maxY, isFixed ? levelStep : yStep);
    // Unlike at the top, a line on the bottom edge itself is dropped; the frame marks that edge.
    std::erase_if(
        ticks.values, [&](float y)
        { return pixelOf(y) < -edgeTolerance || pixelOf(y) > static_cast<float>(plotHeight()) - edgeTolerance; });
    // A fixed step does not grow with the range, so a huge range could ask for more lines than the
    // plot has rows. It then gets neither lines nor labels.
    if (std::ssize(ticks.values) > plotHeight())
        return {};

    // A logarithmic axis has nine ticks a decade, which leave room for the labels of only some of them.
    const bool labelsAll = isLinear || ticks.evenlySpaced;
    const auto style = isLinear ? chart::LabelStyle::level : chart::LabelStyle::logarithmicLevel;
    const int length = chart::labelLength(ticks.values);
    std::vector<chart::GridLine> lines;
    lines.reserve(ticks.values.size());
    // Starts so high that the first round tick always passes the distance test.
    float lastLabelled = std::numeric_limits<float>::max();
    for (const float y : ticks.values)
    {
        // The rising ticks climb the plot; a decade that is short in pixels keeps only the labels that do not touch.
        const float pixel = pixelOf(y);
        // With a label at pixel 300, a round tick at 290 stays bare, as 10 is less than 15, and
        // one at 280 is labelled. Distances count from the last label, not from the last tick.
        const bool isLabelled = labelsAll || (chart::isRoundTick(y) && lastLabelled - pixel >= labelSpacing);
        lines.push_back({pixel, isLabelled ? formatLabel(style, length, y) : ""});
        if (isLabelled)
            lastLabelled = pixel;
    }
    return lines;
}

void CartesianCoordinateSystem::drawXAxis(juce::Graphics& g) const
{
    const auto bottom = static_cast<float>(plotHeight());
    const float fontHeight = chart::fitLabelFont(xLines);
    for (const auto& line : xLines)
    {
        const float x = static_cast<float>(plotX()) + line.pixel;
        g.drawLine(x, 0, x, bottom, gridThickness);
        if (getXLabelMode() == XLabelMode::none)
            continue;

        const float width = chart::measureLabel(line.label, fontHeight);
        // Centred under its line, then pushed inside the component: in a width of 600, a label 30
        // wide at x = 595 starts at 570 instead of 580. The limit of 0 is applied last, so a label
        // that is too wide loses its end rather than its start.
        const float left = std::max(0.0f, std::min(x - width / 2, static_cast<float>(getWidth()) - width));
        drawLabel(g, line.label, fontHeight, left, bottom + fontHeight);
    }
}

void CartesianCoordinateSystem::drawYAxis(juce::Graphics& g) const
{
    const auto mode = getYLabelMode();
    // One font height serves the whole axis, fitted to the width of the label column.
    const float fontHeight = chart::fitLabelFont(yLines, yLabelColumn);
    const auto plotRight = static_cast<float>(plotX() + plotWidth());

    // Each line reaches into the label column, as the tick mark of its label.
    const float lineStart = mode == YLabelMode::left ? tickMarkLeft : static_cast<float>(plotX());
    const float lineEnd = mode == YLabelMode::right ? static_cast<float>(getWidth()) : plotRight;
    for (const auto& line : yLines)
    {
        g.drawLine(lineStart, line.pixel, lineEnd, line.pixel, gridThickness);

        // The label of a line at the very top moves down, or it would lose its upper half.
        const float baseline = std::max(line.pixel + yLabelDrop, std::ceil(fontHeight * digitHeightOfFont));
        // With a font height of 15, the baseline of a line at pixel 0 is 11 rather than 4. Labels
        // on the left are aligned by their right ends, those on the right by their left.
        if (mode == YLabelMode::left)
            drawLabel(g, line.label, fontHeight, yLabelRight - chart::measureLabel(line.label, fontHeight), baseline);
        else if (mode == YLabelMode::right)
            drawLabel(g, line.label, fontHeight, plotRight + labelGap, baseline);
    }
}

void CartesianCoordinateSystem::drawTitles(juce::Graphics& g) const
{
    g.drawText(xTitle, getLocalBounds().withTrimmedRight(rightMargin).withTrimmedBottom(xTitleBottomMargin),
               juce::Justification::bottomRight, false);

    if (getYLabelMode() != YLabelMode::left)
        return;

    const float length = g.getCurrentFont().getStringWidthFloat(yTitle);
    // Turns the text to read upwards and moves its start down by its own length: a title 100 long
    // starts at y = 116 and ends at 16. The transform stays on the graphics context, so anything
    // drawn later would be turned too; this is why the titles come last.
    g.addTransform(juce::AffineTransform::rotation(-juce::MathConstants<float>::halfPi)
                       .translated(yTitleInset, length + yTitleInset));
    g.drawSingleLineText(yTitle, 0, 0);
}
