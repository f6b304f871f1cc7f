/*
 * Finds a pressed key's function by its key code. For keys that fire once per press, heldKeys
 * remembers the code until a release shows that the key is up.
 */
#include "KeyPressHandler.h"

namespace utility
{
namespace
{
/** Shift may have come or gone since a letter was pressed, so either case counts. */
bool isHeld(int keyCode)
{
    constexpr int caseBit = 'a' - 'A';
    // Setting the case bit, 32, turns 'A' (65) into 'a' (97), so one range covers both cases.
    const bool isLetter = (keyCode | caseBit) >= 'a' && (keyCode | caseBit) <= 'z';
    return juce::KeyPress::isKeyCurrentlyDown(keyCode) ||
           (isLetter && juce::KeyPress::isKeyCurrentlyDown(keyCode ^ caseBit));
}
} // namespace

void KeyPressHandler::addKeyHandler(int keyCode, Callback callback, bool oncePerPress)
{
    keys[keyCode] = {std::move(callback), oncePerPress};
}

bool KeyPressHandler::keyPressed(const juce::KeyPress& key, juce::Component*)
{
    const auto entry = keys.find(key.getKeyCode());
    if (entry == keys.end())
        return false;

    // A copy, so the function may replace its own entry while it runs.
    const auto record = entry->second;
    // insert() reports false for a code that is already held, so a repeat counts as used without
    // reaching the function.
    const bool isRepeat = record.oncePerPress && !heldKeys.insert(key.getKeyCode()).second;
    return isRepeat || record.callback(key);
}

bool KeyPressHandler::keyStateChanged(bool isKeyDown, juce::Component*)
{
    if (!isKeyDown)
        std::erase_if(heldKeys, std::not_fn(isHeld));
    return false;
}
} // namespace utility
