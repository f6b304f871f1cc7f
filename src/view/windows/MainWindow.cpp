/*
 * Paints the window's backdrop over what DocumentWindow draws: a flat colour, a row of images and
 * the frame last.
 */
#include "MainWindow.h"

#include "core/ResourceManager.h"
#include "view/look/Drawing.h"

void MainWindow::paint(juce::Graphics& g)
{
    constexpr int decorationTop = -30;

    DocumentWindow::paint(g);
    g.fillAll(juce::Colour(0xff89b5c9));
    drawImageRow(g, getImage(ImageId::projections), {0, decorationTop}, getWidth());
    g.setColour(windowFrameColour);
    g.drawRect(getLocalBounds());
}
