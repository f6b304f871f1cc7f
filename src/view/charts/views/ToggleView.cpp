#include "ToggleView.h"

void ToggleView::addView(View& view)
{
    views.push_back(&view);
    connections.emplace_back(view.selected.connect([this](View*) { toggle(); }));
    if (views.size() < 2)
        return;

    // Switching away from the new view leaves its thumbnail in the first.
    host(view.getComponent());
    current = 1;
    showView(0);
}

void ToggleView::toggle()
{
    if (views.size() >= 2)
        showView(current == 0 ? 1 : 0);
}

void ToggleView::showView(std::size_t index)
{
    auto& previous = *views[std::exchange(current, index)];
    auto& next = *views[index];

    previous.deactivate(next.getComponent());
    next.attachThumbnail(previous.updateSnapshotCanvas());
    next.activate();
}
