#pragma once

#include <boost/signals2/signal.hpp>
#include <juce_gui_basics/juce_gui_basics.h>

/** Hosts the frame of the page that is showing. */
class ContentWindow final : public juce::Component
{
public:
    void resized() override { sizeChanged(getWidth(), getHeight()); }

    boost::signals2::signal<void(int width, int height)> sizeChanged;
};
