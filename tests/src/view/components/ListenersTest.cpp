/*
 * Tests the handlers that connect callbacks to buttons, sliders and keys, using simulated input on
 * visible components. The cases concern state kept between events: a callback replaced while it
 * runs, the time between two releases, and keys held down.
 */
#include "support/WorkflowWindow.h"
#include "view/components/KeyPressHandler.h"
#include "view/components/SliderListenerHandler.h"

#include <gmock/gmock.h>

using namespace test;
using namespace std::chrono_literals;

TEST(Listeners, ACallbackMayReplaceItself)
{
    utility::ButtonListenerHandler buttons;
    StandardButton button("Play");
    showOnScreen(button, 90, 26);

    std::string events;
    const auto stop = [&]
    {
        events += "stop";
        // An empty callback takes the listener away and also disables the button, so the third
        // click adds nothing.
        buttons.addListener(button, {});
    };
    auto captured = std::make_shared<int>();
    const std::weak_ptr stillHeld = captured;
    // The callback becomes the sole owner of the captured value, so the weak pointer expires as
    // soon as the callback is destroyed.
    buttons.addListener(button,
                        [&, held = std::move(captured)]
                        {
                            // Replacing comes first on purpose: the next line still uses the
                            // captures, so the running callback has to outlive its own
                            // replacement.
                            buttons.addListener(button, stop);
                            events += stillHeld.expired() ? "destroyed " : "play ";
                        });

    for (int clicks = 0; clicks < 3; ++clicks)
        click(button);
    EXPECT_EQ(events, "play stop");
    EXPECT_FALSE(button.isEnabled());
}

TEST(Listeners, TwoReleasesWithinTheIntervalAreADoubleClick)
{
    // An hour is surely long enough and zero surely too short, so the result does not depend on
    // the speed of the machine.
    for (const auto& [interval, expected] : {std::pair{3600000ms, 1}, {0ms, 0}})
    {
        utility::SliderListenerHandler sliders(interval);
        juce::Slider slider(juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
        showOnScreen(slider, 200, 24);
        double value = 0;
        int doubleClicks = 0;
        sliders.addListener(slider, [&](double newValue) { value = newValue; });
        sliders.addDoubleClickListener(slider, [&] { ++doubleClicks; });

        // The end of a drag is the first release. It must not count as a double click alone, but
        // the click that follows completes one.
        drag(slider, {slider, {199, 12}});
        EXPECT_EQ(value, slider.getMaximum());
        EXPECT_EQ(doubleClicks, 0);
        click(slider);
        EXPECT_EQ(doubleClicks, expected);
    }
}

TEST(Listeners, AKeyBoundOncePerPressIgnoresItsRepeats)
{
    utility::KeyPressHandler keys;
    juce::Component list;
    list.addKeyListener(&keys);
    showOnScreen(list, 100, 100);

    std::string pressed;
    const auto record = [&](const juce::KeyPress& key)
    {
        pressed += static_cast<char>(key.getKeyCode());
        return true;
    };
    // The last argument says whether the key acts once per press. A therefore gives one letter for
    // two events, B gives two, and C has no handler.
    keys.addKeyHandler('A', record, true);
    keys.addKeyHandler('B', record, false);

    for (const char key : std::string("AABBC"))
        pressKey(list, juce::KeyPress(key));
    // Reports the release; without it the last A would pass for another repeat.
    list.getPeer()->handleKeyUpOrDown(false);
    pressKey(list, juce::KeyPress('A'));
    EXPECT_EQ(pressed, "ABBA");
}
