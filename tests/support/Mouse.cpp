/*
 * Turns a gesture into the peer events that a real mouse would cause. Every button event goes
 * through send(), which moves the pointer, sets the modifiers and advances a private clock. The
 * gestures are built from hover, press, drag and release. Messages are delivered after a hover and
 * after a release, but not between the steps of a drag or the two clicks of a double click.
 */
#include "Mouse.h"

#include "MessageLoop.h"

namespace test
{
namespace
{
constexpr auto mouse = juce::MouseInputSource::InputSourceType::mouse;
constexpr int dragSteps = 8;
// Added to the event clock before each gesture, so that two separate clicks do not count as a
// double click.
constexpr int pauseBetweenGesturesMs = 5000;

/** Events carry a time of their own, so that the machine's load decides nothing about what is a double click. */
juce::int64 eventTimeMs = juce::Time::currentTimeMillis();

juce::ModifierKeys withButton(juce::ModifierKeys keys)
{
    // Control alone becomes Control with the left button, while a right button passed in stays the
    // only one.
    return keys.isAnyMouseButtonDown() ? keys : keys.withFlags(juce::ModifierKeys::leftButtonModifier);
}

void send(const Spot& spot, juce::ModifierKeys state)
{
    // An earlier event of the same gesture may have closed the window, and its peer pointer must
    // not be used then.
    if (!juce::ComponentPeer::isValidPeer(spot.window))
        return;

    // Buttons ask the display where the pointer is, and do not take the event's word for it.
    juce::Desktop::setMousePosition(spot.onScreen.roundToInt());
    juce::ModifierKeys::currentModifiers = state;
    spot.window->handleMouseEvent(mouse, spot.window->globalToLocal(spot.onScreen), state,
                                  juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                  ++eventTimeMs);
}
} // namespace

Spot::Spot(juce::Component& target, juce::Point<int> position)
    : window(target.getPeer()), onScreen(target.localPointToGlobal(position).toFloat())
{
    if (window == nullptr)
        throw std::logic_error("The mouse cannot reach a component that is in no window");
}

void hover(const Spot& spot)
{
    eventTimeMs += pauseBetweenGesturesMs;
    send(spot, {});
    deliverMessages();
}

void pressMouse(const Spot& spot, juce::ModifierKeys keys)
{
    hover(spot);
    send(spot, withButton(keys));
}

void dragTo(const Spot& spot, juce::ModifierKeys keys)
{
    // send() has left the pointer at the last position, so a drag continues from there and several
    // can follow one press.
    const auto start = juce::Desktop::getMousePosition().toFloat();
    for (int step = 1; step <= dragSteps; ++step)
    {
        auto onTheWay = spot;
        // From x = 100 to x = 180 the steps land on 110, 120 and so on up to 180. The
        // multiplication comes before the division, so the last step ends exactly on the target.
        onTheWay.onScreen = (start + (spot.onScreen - start) * step / dragSteps).roundToInt().toFloat();
        send(onTheWay, withButton(keys));
    }
}

void releaseMouse(const Spot& spot, juce::ModifierKeys keys)
{
    send(spot, keys.withoutMouseButtons());
    // The modifiers are global to JUCE, and keys left set would leak into the next gesture.
    juce::ModifierKeys::currentModifiers = {};
    deliverMessages();
}

void click(const Spot& spot, juce::ModifierKeys keys)
{
    pressMouse(spot, keys);
    releaseMouse(spot, keys);
}

void doubleClick(const Spot& spot, juce::ModifierKeys keys)
{
    pressMouse(spot, keys);
    // There is no hover() between the clicks, so the clock moves by 1 ms per event and both fall
    // within the double click time.
    send(spot, keys.withoutMouseButtons());
    send(spot, withButton(keys));
    releaseMouse(spot, keys);
}

void drag(const Spot& from, const Spot& to, juce::ModifierKeys keys)
{
    pressMouse(from, keys);
    dragTo(to, keys);
    releaseMouse(to, keys);
}

void turnWheel(const Spot& spot, float deltaY, juce::ModifierKeys keys)
{
    hover(spot);
    juce::ModifierKeys::currentModifiers = keys;
    spot.window->handleMouseWheel(mouse, spot.window->globalToLocal(spot.onScreen), ++eventTimeMs,
                                  {0.0f, deltaY, false, false, false});
    juce::ModifierKeys::currentModifiers = {};
    deliverMessages();
}

void choose(juce::ComboBox& box, const juce::String& item)
{
    click(box);
    if (!runUntil([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }))
        throw std::runtime_error("The box did not open");

    // A menu follows the display's own pointer, which these events do not move.
    for (auto* row : juce::Component::getCurrentlyModalComponent()->getChildren())
        if (const auto* handler = row->getAccessibilityHandler(); handler != nullptr && handler->getTitle() == item)
            if (handler->getActions().invoke(juce::AccessibilityActionType::press))
                return deliverMessages();

    // Closes the menu before throwing, or it would stay modal and block whatever the test does
    // next.
    juce::PopupMenu::dismissAllActiveMenus();
    throw std::runtime_error("No item '" + item.toStdString() + "'");
}

void pressKey(juce::Component& inWindow, const juce::KeyPress& key)
{
    // Making a Spot finds the peer, and throws when the component is in no window.
    Spot(inWindow).window->handleKeyPress(key);
    deliverMessages();
}
} // namespace test
