/*
 * Loads the partner's logo once, from the edition's own image data or else from the built-in
 * image, and prepares a blurred shadow if asked for. draw() then only places the finished images.
 */
#include "PartnerLogo.h"

#include "core/Features.h"
#include "core/ResourceManager.h"

namespace
{
constexpr int leftEdgeX = 10;
const juce::Point<int> centre{200, 43};

constexpr int shadowPadding = 5;
const juce::Point<int> shadowOffset{3, 4};

juce::Image loadLogo()
{
    const auto replacement = features::partnerLogo.get();
    if (const auto* bytes = replacement.getBinaryData())
        return juce::ImageFileFormat::loadFrom(bytes->getData(), bytes->getSize());
    return getImage(ImageId::partnerLogo);
}

juce::Image renderShadow(const juce::Image& logo)
{
    // The padding on every side gives the blur room to spread: a logo of 100 by 40 gets an image
    // of 110 by 50.
    auto shadow = createSoftwareImage(logo.getWidth() + 2 * shadowPadding, logo.getHeight() + 2 * shadowPadding);
    {
        juce::Graphics g(shadow);
        g.setColour(juce::Colour(0x7f000000));
        // The last argument uses only the logo's alpha, filled with the half-transparent black set
        // above. The block ends the drawing context before the blur reads the image.
        g.drawImageAt(logo, shadowPadding, shadowPadding, true);
    }

    juce::ImageConvolutionKernel blur(5);
    blur.createGaussianBlur(6.0f);
    blur.applyToImage(shadow, shadow, shadow.getBounds());
    return shadow;
}
} // namespace

PartnerLogo::PartnerLogo() : logo(loadLogo())
{
    if (logo.isValid() && features::logoShadow.get())
        shadow = renderShadow(logo);
}

void PartnerLogo::draw(juce::Graphics& g) const
{
    const int x = features::logoAtLeftEdge.get() ? leftEdgeX : centre.x - logo.getWidth() / 2;
    const int y = centre.y - logo.getHeight() / 2;
    // The padding is taken off again, so the silhouette lies 3 right of and 4 below the logo. It
    // is drawn first, so the logo covers it.
    g.drawImageAt(shadow, x + shadowOffset.x - shadowPadding, y + shadowOffset.y - shadowPadding);
    g.drawImageAt(logo, x, y);
}
