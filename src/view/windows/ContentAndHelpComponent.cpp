/*
 * Places the page, the bar and the help pane from left to right through one stretchable layout.
 * The bar holds a reference to that layout and moves itself in it, after which resized() hands out
 * the new bounds.
 */
#include "ContentAndHelpComponent.h"

namespace
{
enum Item
{
    pageItem,
    barItem,
    helpItem
};

/** The layout manager takes a share of the whole width as a negative size. */
constexpr double share(double ofWidth)
{
    return -ofWidth;
}
} // namespace

ContentAndHelpComponent::ContentAndHelpComponent() : bar(layout, barItem)
{
    layout.setItemLayout(pageItem, share(0.6), share(1.0), share(1.0));
    layout.setItemLayout(barItem, ContentAndHelpBar::width, ContentAndHelpBar::width, ContentAndHelpBar::width);
    // The sizes are minimum, maximum and preferred. The pane's limit of 40 percent matches the
    // page's minimum of 60.
    layout.setItemLayout(helpItem, InfoWindow::closedWidth, share(0.4), InfoWindow::closedWidth);

    addAndMakeVisible(contentWindow);
    addAndMakeVisible(bar);
    addAndMakeVisible(helpWindow);
}

void ContentAndHelpComponent::resized()
{
    // The order must match Item, since the layout pairs components with items by index.
    std::array<Component*, 3> items{&contentWindow, &bar, &helpWindow};
    layout.layOutComponents(items.data(), items.size(), 0, 0, getWidth(), getHeight(), false, true);
}
