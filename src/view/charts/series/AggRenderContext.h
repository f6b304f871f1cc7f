#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>

/** Rasterises curves with Anti-Grain Geometry, whose thin lines are more even than the framework's.

    It lives for one paint call, draws into an image of the area being repainted, and blends that into the graphics
    context when it is destroyed. Paths consist of straight lines. Colours come out lighter than they are given.
*/
class AggRenderContext
{
public:
    /** The extent holds the points of all paths to be drawn. Blending costs most, so the image covers no more. */
    AggRenderContext(juce::Graphics& g, juce::Rectangle<float> extent);
    ~AggRenderContext();

    void stroke(const juce::Path& path, float width, juce::Colour colour);
    void fill(const juce::Path& path, juce::Colour colour);

private:
    class Canvas;

    juce::Graphics& graphics;
    juce::AffineTransform toImage;
    juce::Image image;
    std::unique_ptr<Canvas> canvas;
};
