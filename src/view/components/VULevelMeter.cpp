/*
 * Feeds the captured level to a MeterReading on every tick and paints the result as bars under a
 * scale. The scale changes only with the size, so resized() renders it once into an image that
 * paint() lays on top. Both use meterArea, which keeps the bars and the ticks aligned.
 */
#include "VULevelMeter.h"

#include "audio/capture/CaptureManager.h"
#include "core/ResourceManager.h"

namespace
{
constexpr int pollPeriodMs = 20;
constexpr int zoneStartDb = -18;
constexpr int zoneEndDb = -6;
constexpr std::array ticksDb{-36, -24, -12, -6, -3, 0};

constexpr int sideMargin = 8;
constexpr int scaleHeight = 12;
constexpr int tickLength = 3;

void drawScale(juce::Graphics& g, juce::Rectangle<int> area)
{
    const auto xOf = [&](int db)
    {
        const float share = (static_cast<float>(db) + MeterReading::rangeDb) / MeterReading::rangeDb;
        // In an area 201 wide, -18 dB has a share of 0.5 and lands 100 pixels in. The - 1 keeps 0
        // dB on the last column instead of one past it.
        return area.getX() + static_cast<int>(share * static_cast<float>(area.getWidth() - 1));
    };

    g.setColour(juce::Colours::grey);
    g.setFont(10.0f);
    const int tickBottom = area.getBottom() + tickLength;
    for (const int db : ticksDb)
    {
        g.fillRect(xOf(db), 0, 1, tickBottom);
        g.drawText(juce::String(db), xOf(db) - 10, tickBottom, 20, 8, juce::Justification::centredTop, false);
    }

    // Half transparent, because the scale is drawn over the bars.
    g.setColour(juce::Colour(0x7f90ee90));
    g.fillRect(area.withLeft(xOf(zoneStartDb)).withRight(xOf(zoneEndDb)));
    g.setColour(juce::Colours::grey);
    g.drawRect(area);
}
} // namespace

VULevelMeter::VULevelMeter()
{
    startTimer(pollPeriodMs);
}

void VULevelMeter::paint(juce::Graphics& g)
{
    const auto fillUpTo = [&](float share, juce::Colour colour)
    {
        g.setColour(colour);
        g.fillRect(meterArea.withWidth(static_cast<int>(share * static_cast<float>(meterArea.getWidth()))));
    };
    fillUpTo(1.0f, juce::Colours::white);
    // Each bar starts at the left and covers part of the one before, so the order matters. The
    // peak is never below the level, and shows as a darker strip beyond it.
    fillUpTo(reading.getPeak(), juce::Colours::lightblue.darker(0.2f));
    fillUpTo(reading.getLevel(), juce::Colours::lightblue);
    g.drawImageAt(scaleImage, 0, 0);
}

void VULevelMeter::resized()
{
    meterArea = getLocalBounds().reduced(sideMargin, 0).withTrimmedBottom(scaleHeight);
    // Without this, an area that became empty would still show the old scale.
    scaleImage = {};
    if (meterArea.isEmpty())
        return;

    scaleImage = createSoftwareImage(getWidth(), getHeight());
    juce::Graphics g(scaleImage);
    drawScale(g, meterArea);
}

void VULevelMeter::timerCallback()
{
    const auto& capture = *CaptureManager::getInstance();
    const bool listening = isEnabled() && capture.getDeviceIndex() != CaptureManager::noDevice;

    const bool showedSomething = reading.getPeak() > 0;
    // Silence is fed in rather than the update skipped, so the bars fall back to empty when
    // listening ends.
    reading.update(listening ? capture.getLevel() : 0.0f);
    // The peak before the update counts too, so that the tick on which it reaches 0 still clears
    // the bar. After that, silence costs no painting.
    if (showedSomething || reading.getPeak() > 0)
        repaint();
}
