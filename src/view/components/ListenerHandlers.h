#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace utility
{
/** Routes each control's notification to a function of its own. Use a subclass as a base or as a member.
    It does not detach itself when it is destroyed, so it must outlive its controls' last notification.
*/
template <typename Control>
class ListenerBase : public Control::Listener
{
public:
    /** Replaces an earlier function, even one that is running. The control is enabled exactly when it has one. */
    void addListener(Control& control, std::function<void()> callback)
    {
        const bool hasCallback = callback != nullptr;
        control.addListener(this);
        callbacks[&control] = std::move(callback);
        control.setEnabled(hasCallback);
    }

    void removeListener(Control& control)
    {
        if (callbacks.erase(&control) > 0)
            control.removeListener(this);
    }

protected:
    void dispatch(Control* control)
    {
        if (const auto entry = callbacks.find(control); entry != callbacks.end())
        {
            // A copy, since the function may register another in its own place.
            const auto callback = entry->second;
            callback();
        }
    }

private:
    std::map<Control*, std::function<void()>> callbacks;
};

class ButtonListenerHandler : public ListenerBase<juce::Button>
{
    void buttonClicked(juce::Button* button) override { dispatch(button); }
};

class ComboBoxListenerHandler : public ListenerBase<juce::ComboBox>
{
    void comboBoxChanged(juce::ComboBox* box) override { dispatch(box); }
};

class LabelListenerHandler : public ListenerBase<juce::Label>
{
    void labelTextChanged(juce::Label* label) override { dispatch(label); }
};
} // namespace utility
