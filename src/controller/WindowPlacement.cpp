/*
 * Sizes the main window to the primary display and restores its last place. A stored window state
 * wins over a position setting, and with neither the window stays centred. Storing writes the
 * state and removes the position, so the position counts only until the first store.
 */
#include "WindowPlacement.h"

#include "core/SettingKeys.h"

namespace
{

constexpr int preferredWidth = 1280;
constexpr int preferredHeight = 720;
constexpr int titleBarHeight = 20;

juce::Rectangle<int> userArea()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    return display != nullptr ? display->userArea : juce::Rectangle<int>(preferredWidth, preferredHeight);
}

} // namespace

std::optional<juce::Rectangle<int>> parseWindowPosition(const juce::String& text)
{
    // "10,20,800,600" gives 800 x 600 at (10, 20). Missing items read as 0, so "10,20" has no size
    // and gives nothing; negative ones are raised to 0.
    const auto items = juce::StringArray::fromTokens(text.trimStart(), ",; \t\r\n", {});
    const auto item = [&](int index) { return std::max(0, items[index].getIntValue()); };

    const juce::Rectangle<int> bounds(item(0), item(1), item(2), item(3));
    return bounds.isEmpty() ? std::nullopt : std::optional(bounds);
}

void placeMainWindow(juce::DocumentWindow& window)
{
    const auto area = userArea();
    const int width = std::min(area.getWidth(), preferredWidth);
    const int height = std::min(area.getHeight(), preferredHeight);

    window.setTitleBarHeight(titleBarHeight);
    window.setUsingNativeTitleBar(true);
    window.setOpaque(true);
    window.setResizable(true, true);
    window.setResizeLimits(width, height, area.getWidth(), area.getHeight());
    window.centreWithSize(width, height);
    // On a user area of 1024 x 700 the window gets exactly that size and goes full screen; on 1920
    // x 1040 it keeps 1280 x 720.
    if (width < preferredWidth || height < preferredHeight)
        window.setFullScreen(true);

    if (const auto state = settings::windowState.get(); state.isNotEmpty())
        window.restoreWindowStateFromString(state);
    else if (const auto bounds = parseWindowPosition(settings::windowPosition.get()))
        window.setBounds(*bounds);
}

void storeWindowPlacement(juce::DocumentWindow& window)
{
    settings::windowPosition.remove();
    settings::windowState.set(window.getWindowStateAsString());
}
