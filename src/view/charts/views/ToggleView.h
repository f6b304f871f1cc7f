#pragma once

#include "View.h"

/** Shows one of two views in the same place; a click on the other's thumbnail swaps them. */
class ToggleView
{
public:
    virtual ~ToggleView() = default;

    /** The view is not owned, and must be alive at every switch. Adding the second view activates the first. */
    void addView(View& view);

    /** Does nothing with fewer than two views. */
    void toggle();

private:
    /** Makes a view's component a child of this object's own. */
    virtual void host(juce::Component& view) = 0;

    void showView(std::size_t index);

    std::vector<View*> views;
    std::vector<boost::signals2::scoped_connection> connections;
    std::size_t current = 0;
};
