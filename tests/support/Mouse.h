#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The user's hands. Events enter through the window's peer, so they only reach what is showing and on top.
    Each whole gesture delivers the messages that it caused.
*/
namespace test
{
/** A place on the screen: the middle of a component, or a point in its coordinates: `click({chart, {40, 10}})`. */
struct Spot
{
    Spot(juce::Component& target) : Spot(target, target.getLocalBounds().getCentre()) {}
    /** Throws when the component is in no window. */
    Spot(juce::Component& target, juce::Point<int> position);

    juce::ComponentPeer* window;
    juce::Point<float> onScreen;
};

/** `keys` are the modifier keys held, and the mouse button if it is not the left one. */
void click(const Spot& spot, juce::ModifierKeys keys = {});
void doubleClick(const Spot& spot, juce::ModifierKeys keys = {});
void drag(const Spot& from, const Spot& to, juce::ModifierKeys keys = {});
void hover(const Spot& spot);
void turnWheel(const Spot& spot, float deltaY, juce::ModifierKeys keys = {});

/** Clicks the box open and presses the item with this text in its menu. Throws when there is none to press. */
void choose(juce::ComboBox& box, const juce::String& item);

/** The pieces of a drag, for a test that looks at the screen in between. */
void pressMouse(const Spot& spot, juce::ModifierKeys keys = {});
void dragTo(const Spot& spot, juce::ModifierKeys keys = {});
void releaseMouse(const Spot& spot, juce::ModifierKeys keys = {});

/** Sends a key to whatever has the focus in this component's window. */
void pressKey(juce::Component& inWindow, const juce::KeyPress& key);
} // namespace test
