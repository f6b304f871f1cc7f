/*
 * Switches between views that it does not own. Each switch deactivates the shown view, attaches
 * its thumbnail to the next one and then activates that one at the old view's size. Clicks on
 * thumbnails arrive through the views' selected signals and end in toggle.
 */
#include "ToggleView.h"

void ToggleView::addView(View& view, bool animate)
{
    views.push_back(&view);
    connections.emplace_back(view.selected.connect([this](View* selected) { onViewSelected(selected); }));
    connections.emplace_back(view.resizedSignal.connect([this](View* resized) { onViewResized(resized); }));
    if (views.size() < 2)
        return;

    // Switching away from the new view leaves its thumbnail in the first.
    host(&view.getComponent());
    // showView ignores the index that is already current, so the second view must count as shown
    // for the switch to the first to run.
    current = 1;
    showView(0, animate);
}

void ToggleView::toggle()
{
    if (views.size() >= 2)
        showView(current == 0 ? 1 : 0, true);
}

void ToggleView::onViewSelected(View*)
{
    toggle();
}

void ToggleView::showView(std::size_t index, bool animate)
{
    if (index >= views.size() || index == current)
        return;

    auto& previous = *views[std::exchange(current, index)];
    auto& next = *views[index];

    const auto& old = previous.getComponent();
    const auto& shown = next.getComponent();
    // Both sizes are read before either view is told to change. A view without a size yet, such as
    // one never laid out, leaves the choice to the next view's own.
    const int width = old.getWidth() > 0 ? old.getWidth() : shown.getWidth();
    const int height = old.getHeight() > 0 ? old.getHeight() : shown.getHeight();

    previous.deactivate(&next.getComponent(), 0, 0, animate);
    next.attachThumbnail(previous.updateSnapshotCanvas());
    next.activate(width, height, animate);
}
