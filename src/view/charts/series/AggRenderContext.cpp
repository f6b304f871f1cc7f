#include "AggRenderContext.h"

#include "core/ResourceManager.h"

#include <agg_conv_stroke.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_scanline_u.h>

namespace
{
constexpr double coverageGamma = 1.4;

/** How far the mitred corners of the widest line stand out from its points, in pixels. */
constexpr float strokeReach = 6;

unsigned encodeSrgb(juce::uint8 component)
{
    const double linear = component / 255.0;
    const double encoded = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<unsigned>(std::lround(encoded * 255));
}

agg::rgba8 toInk(juce::Colour colour)
{
    return agg::rgba8(encodeSrgb(colour.getRed()), encodeSrgb(colour.getGreen()), encodeSrgb(colour.getBlue()),
                      colour.getAlpha())
        .premultiply();
}

agg::path_storage toVertices(const juce::Path& path, const juce::AffineTransform& transform)
{
    agg::path_storage vertices;
    for (juce::Path::Iterator element(path); element.next();)
    {
        const auto point = juce::Point(element.x1, element.y1).transformedBy(transform);
        if (element.elementType == juce::Path::Iterator::closePath)
            vertices.close_polygon();
        else if (element.elementType == juce::Path::Iterator::startNewSubPath)
            vertices.move_to(point.x, point.y);
        else
            vertices.line_to(point.x, point.y);
    }
    return vertices;
}
} // namespace

/** The rasteriser, attached to an image's pixels. */
class AggRenderContext::Canvas
{
public:
    explicit Canvas(juce::Image& target)
        : pixels(target, juce::Image::BitmapData::readWrite),
          buffer(pixels.data, static_cast<unsigned>(pixels.width), static_cast<unsigned>(pixels.height),
                 pixels.lineStride)
    {
        rasterizer.clip_box(0, 0, pixels.width, pixels.height);
        rasterizer.gamma(agg::gamma_power(coverageGamma));
    }

    template <typename Outline>
    void fill(Outline& outline, juce::Colour colour)
    {
        rasterizer.reset();
        rasterizer.add_path(outline);
        agg::render_scanlines_aa_solid(rasterizer, scanline, renderer, toInk(colour));
    }

private:
    using PixelFormat = agg::pixfmt_bgra32_pre;
    static_assert(juce::PixelARGB::indexB == 0 && juce::PixelARGB::indexA == 3);

    juce::Image::BitmapData pixels;
    agg::rendering_buffer buffer;
    PixelFormat format{buffer};
    agg::renderer_base<PixelFormat> renderer{format};

    /** Clips in floating point: zoomed in, a curve runs further off the plot than fixed point can count. */
    agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl> rasterizer;
    agg::scanline_u8 scanline;
};

AggRenderContext::AggRenderContext(juce::Graphics& g, juce::Rectangle<float> extent) : graphics(g)
{
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto visible = g.getClipBounds().toFloat().getIntersection(extent.expanded(strokeReach));
    const auto area = (visible * scale).getSmallestIntegerContainer();
    if (area.isEmpty())
        return;

    toImage = juce::AffineTransform::scale(scale).translated(-area.getPosition().toFloat());
    image = createSoftwareImage(area.getWidth(), area.getHeight());
    canvas = std::make_unique<Canvas>(image);
}

AggRenderContext::~AggRenderContext()
{
    if (canvas == nullptr)
        return;

    canvas.reset();
    graphics.setOpacity(1);
    graphics.drawImageTransformed(image, toImage.inverted());
}

void AggRenderContext::stroke(const juce::Path& path, float width, juce::Colour colour)
{
    if (canvas == nullptr || width <= 0 || colour.isTransparent())
        return;

    auto vertices = toVertices(path, toImage);
    agg::conv_stroke outline(vertices);
    outline.width(width * toImage.mat00);
    canvas->fill(outline, colour);
}

void AggRenderContext::fill(const juce::Path& path, juce::Colour colour)
{
    if (canvas == nullptr || colour.isTransparent())
        return;

    auto vertices = toVertices(path, toImage);
    canvas->fill(vertices, colour);
}
