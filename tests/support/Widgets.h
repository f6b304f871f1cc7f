#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test
{
/** Whether the text is the component's caption (of a button, label or combo box), its id or its name. */
bool answersTo(const juce::Component& component, const juce::String& text);

/** The visible components of a type below `root` that answer to the text, or all of them for no text. */
template <typename T = juce::Component>
std::vector<T*> findWidgets(juce::Component& root, const juce::String& text = {})
{
    std::vector<T*> found;
    for (auto* child : root.getChildren())
    {
        if (!child->isVisible())
            continue;
        if (auto* widget = dynamic_cast<T*>(child); widget != nullptr && (text.isEmpty() || answersTo(*child, text)))
            found.push_back(widget);
        std::ranges::copy(findWidgets<T>(*child, text), std::back_inserter(found));
    }
    return found;
}

/** The first of those. Throws when there is none, which fails the test. */
template <typename T = juce::Component>
T& widget(juce::Component& root, const juce::String& text = {})
{
    const auto found = findWidgets<T>(root, text);
    if (found.empty())
        throw std::runtime_error("No visible " + std::string(typeid(T).name()) + " '" + text.toStdString() + "'");
    return *found.front();
}

/** Makes the component a window of its own, so that the mouse can reach it. */
void showOnScreen(juce::Component& component, int width, int height);

/** What the component shows, on white, once its animations have ended. */
juce::Image takeScreenshot(juce::Component& component);

/** Writes that to <name>.png in the folder that TONVALE_SCREENSHOTS names, if it names one. */
void saveScreenshot(juce::Component& component, const juce::String& name);

bool haveSamePixels(const juce::Image& first, const juce::Image& second);
} // namespace test
