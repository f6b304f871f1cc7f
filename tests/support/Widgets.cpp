/*
 * Matches components by the texts they carry, puts them on the screen, and turns them into pixels
 * to save or compare.
 */
#include "Widgets.h"

#include "MessageLoop.h"

namespace test
{
namespace
{
// Other types of component give an empty text.
juce::String captionOf(const juce::Component& component)
{
    if (const auto* button = dynamic_cast<const juce::Button*>(&component))
        return button->getButtonText();
    if (const auto* label = dynamic_cast<const juce::Label*>(&component))
        return label->getText();
    if (const auto* box = dynamic_cast<const juce::ComboBox*>(&component))
        return box->getText();
    return {};
}
} // namespace

bool answersTo(const juce::Component& component, const juce::String& text)
{
    return captionOf(component) == text || component.getComponentID() == text || component.getName() == text;
}

void showOnScreen(juce::Component& component, int width, int height)
{
    component.setBounds(0, 0, width, height);
    component.addToDesktop(0);
    component.setVisible(true);
    deliverMessages();
}

juce::Image takeScreenshot(juce::Component& component)
{
    // The image starts uncleared, so the white fill has to come before the painting.
    juce::Image image(juce::Image::RGB, component.getWidth(), component.getHeight(), false, juce::SoftwareImageType());
    juce::Graphics g(image);
    g.fillAll(juce::Colours::white);
    // The flag ignores the component's own alpha level, so a translucent component is drawn at
    // full strength.
    component.paintEntireComponent(g, true);
    return image;
}

void saveScreenshot(juce::Component& component, const juce::String& name)
{
    const auto path = juce::SystemStats::getEnvironmentVariable("TONVALE_SCREENSHOTS", {});
    if (path.isEmpty())
        return;

    // An absolute path in the variable replaces the working directory; a relative one is resolved
    // against it.
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile(path).getChildFile(name + ".png");
    // A FileOutputStream appends to an existing file, so the older picture has to go first.
    // Creating the file also creates its missing parent folders.
    file.deleteFile();
    file.create();
    juce::FileOutputStream stream(file);
    juce::PNGImageFormat().writeImageToStream(takeScreenshot(component), stream);
}

bool haveSamePixels(const juce::Image& first, const juce::Image& second)
{
    // Equal bounds let the loops read both images at the same coordinates.
    if (first.getBounds() != second.getBounds())
        return false;

    for (int y = 0; y < first.getHeight(); ++y)
        for (int x = 0; x < first.getWidth(); ++x)
            if (first.getPixelAt(x, y) != second.getPixelAt(x, y))
                return false;
    return true;
}
} // namespace test
