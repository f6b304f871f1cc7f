#include "ToolTip.h"

namespace
{
constexpr float fontHeight = 13;
constexpr int padding = 4;
constexpr juce::uint8 alpha = 0xb3;

/** Wider than the longest line, so that none is wrapped. */
constexpr float wrapAllowance = 1.1f;
} // namespace

ToolTip::ToolTip()
{
    setInterceptsMouseClicks(false, false);
}

void ToolTip::show(const juce::StringArray& lines, juce::Point<int> topLeftOnScreen)
{
    const juce::Font font(fontHeight);
    float width = 0;
    for (const auto& line : lines)
        width = std::max(width, std::ceil(font.getStringWidthFloat(line)));

    text = lines.joinIntoString("\n");
    glyphs.clear();
    glyphs.addJustifiedText(font, text, padding, fontHeight, width * wrapAllowance, juce::Justification::topLeft);
    setBounds(glyphs.getBoundingBox(0, -1, true)
                  .getSmallestIntegerContainer()
                  .expanded(padding)
                  .withPosition(topLeftOnScreen));

    if (!isOnDesktop())
        addToDesktop(juce::ComponentPeer::windowIsTemporary | juce::ComponentPeer::windowIgnoresMouseClicks |
                     juce::ComponentPeer::windowHasDropShadow);
    setVisible(true);
    repaint();
}

void ToolTip::paint(juce::Graphics& g)
{
    // Without a compositor the window is black behind its pixels, and black text would be hard to read on the blend.
    g.fillAll(juce::Desktop::canUseSemiTransparentWindows() ? juce::Colours::white.withAlpha(alpha)
                                                            : juce::Colours::white);
    g.setColour(juce::Colours::black.withAlpha(alpha));
    g.drawRect(getLocalBounds());
    g.setColour(juce::Colours::black);
    glyphs.draw(g);
}
