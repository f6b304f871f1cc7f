#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <set>

namespace utility
{
/** Routes keys to functions. Attach it with juce::Component::addKeyListener. */
class KeyPressHandler : public juce::KeyListener
{
public:
    /** True when it has used the key. */
    using Callback = std::function<bool(const juce::KeyPress&)>;

    /** Replaces an earlier function. With `oncePerPress`, a held key's repeats are swallowed. */
    void addKeyHandler(int keyCode, Callback callback, bool oncePerPress = false);

private:
    struct KeyRecord
    {
        Callback callback;
        bool oncePerPress = false;
    };

    bool keyPressed(const juce::KeyPress& key, juce::Component*) override;
    bool keyStateChanged(bool isKeyDown, juce::Component*) override;

    std::map<int, KeyRecord> keys;
    std::set<int> heldKeys;
};
} // namespace utility
