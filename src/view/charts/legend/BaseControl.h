#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Something in the legend strip. */
class BaseControl : public juce::Component
{
public:
    virtual int getPreferredWidth() const = 0;

    /** The height that the control can use. The legend gives it no more than a row's. */
    virtual int getPreferredHeight() const = 0;

protected:
    static juce::Font getTextFont() { return juce::Font(13.0f); }
};
