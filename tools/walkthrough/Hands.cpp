/*
 * Plays the user's hands: simulated clicks, drags and key presses go to the widgets, and messages
 * are delivered in between so that the program can react. press, choose and type rest on waitFor,
 * which turns a condition that stays false into an exception. slide performs its drag without
 * checking the outcome.
 */
#include "Hands.h"

#include "support/MessageLoop.h"
#include "support/Mouse.h"
#include "support/Widgets.h"

namespace walkthrough
{
namespace
{

/** A design of eight channels under a sanitizer, on a busy machine. */
constexpr std::chrono::minutes patience{5};

/** A menu takes a click that ends sooner for the one that opened it. */
constexpr std::chrono::milliseconds menuClickTime{400};

// An open JUCE menu is modal, so the search starts at the modal component. The accessibility role
// and title identify the item, because JUCE keeps its menu item class private. Null means that no
// menu is open or that no title matches exactly.
juce::Component* findOpenMenuItem(const juce::String& text)
{
    if (auto* menu = juce::Component::getCurrentlyModalComponent())
        for (auto* item : test::findWidgets(*menu))
            if (const auto* handler = item->getAccessibilityHandler())
                if (handler->getRole() == juce::AccessibilityRole::menuItem && handler->getTitle() == text)
                    return item;
    return nullptr;
}

} // namespace

void waitFor(const juce::String& what, const std::function<bool()>& condition)
{
    // The first wait has runUntil's default limit and ends silently on success.
    if (test::runUntil(condition))
        return;

    // Naming the late condition now tells whoever watches the log what the longer wait is for.
    std::cerr << "Still waiting for " << what << std::endl;
    if (!test::runUntil(condition, patience))
        throw std::runtime_error("Waited in vain for " + what.toStdString());
}

void press(juce::Component& root, const juce::String& button)
{
    waitFor("the button " + button.quoted(),
            [&]
            {
                // Each look searches afresh, so a button that appears or becomes enabled during
                // the wait is found.
                const auto found = test::findWidgets<juce::Button>(root, button);
                return !found.empty() && found.front()->isEnabled();
            });
    test::click(test::widget<juce::Button>(root, button));
}

juce::String findItem(const juce::ComboBox& box, const juce::String& text)
{
    for (int index = 0; index < box.getNumItems(); ++index)
        if (box.getItemText(index).contains(text))
            return box.getItemText(index);
    return {};
}

void choose(juce::ComboBox& box, const juce::String& text)
{
    // The full caption is needed from here on, since the menu and the box are compared for
    // equality: "48" may find "48 kHz", and that is what must appear.
    const auto item = findItem(box, text);
    if (item.isEmpty())
        throw std::runtime_error((box.getName() + " does not offer " + text.quoted()).toStdString());

    test::click(box);
    waitFor("the menu of " + box.getName(), [&] { return findOpenMenuItem(item) != nullptr; });

    const test::Spot spot(*findOpenMenuItem(item));
    test::pressMouse(spot);
    test::runFor(menuClickTime);
    // The target is the spot already pressed, so the release lands on the same item.
    test::dragTo(spot);
    test::releaseMouse(spot);
    // Both halves matter: the text alone would match at once if the item was already chosen, while
    // the menu still covered the window.
    waitFor(item.quoted() + " to be chosen",
            [&] { return findOpenMenuItem(item) == nullptr && box.getText() == item; });
}

void slide(juce::Slider& slider, double value)
{
    // Takes a horizontal slider: x is the value's pixel, y the middle, so 12 for a height of 24.
    // Rounding to whole pixels limits how closely a value can be hit.
    const auto spotOf = [&](double position) {
        return test::Spot(slider, {juce::roundToInt(slider.getPositionOfValue(position)), slider.getHeight() / 2});
    };
    test::drag(spotOf(slider.getValue()), spotOf(value));
}

void type(juce::TextEditor& editor, const juce::String& text)
{
    // The display reports changes of focus late, and an older one can take it away again.
    waitFor("the keyboard focus",
            [&]
            {
                test::click(editor);
                return editor.hasKeyboardFocus(false);
            });

    auto& peer = *editor.getPeer();
    // Selecting everything makes the first typed character replace the old text.
    peer.handleKeyPress({'a', juce::ModifierKeys::commandModifier, 0});
    for (const auto character : text)
        peer.handleKeyPress({static_cast<int>(character), {}, character});
    // An input filter or a length limit in the editor would show up here.
    if (editor.getText() != text)
        throw std::runtime_error("What was typed became " + editor.getText().quoted().toStdString());
    // The editor tells its listeners of changes by message, so these are delivered before the
    // caller goes on.
    test::deliverMessages();
}

} // namespace walkthrough
