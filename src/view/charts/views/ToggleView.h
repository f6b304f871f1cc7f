#pragma once

#include "View.h"

/** Shows one of two views in the same place; a click on the other's thumbnail swaps them. */
class ToggleView
{
public:
    virtual ~ToggleView() = default;

    /** The view is not owned, and must be alive at every switch. Adding the second view activates the first. */
    void addView(View& view, bool animate = false);

    /** Swaps the views, asking for the change to be animated. Does nothing with fewer than two views. */
    void toggle();

    /** Makes the view at this index of the order of adding the one that is shown. */
    void showView(std::size_t index, bool animate);

protected:
    /** Whichever thumbnail it was, a click shows the other view. */
    virtual void onViewSelected(View* view);

    /** A view laid itself out again. The views keep their own sizes. */
    virtual void onViewResized(View* /*view*/) {}

private:
    /** Makes a view's component a child of this object's own. */
    virtual void host(juce::Component* view) = 0;

    std::vector<View*> views;
    std::vector<boost::signals2::scoped_connection> connections;
    std::size_t current = 0;
};
