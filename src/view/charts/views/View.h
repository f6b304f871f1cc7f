#pragma once

#include "SnapshotHolder.h"

#include <boost/signals2/signal.hpp>

/** One of the things that a ToggleView shows in turn. */
class View : public SnapshotHolder
{
public:
    View()
    {
        ownThumbnail.clicked = [this] { selected(this); };
    }

    /** Shows the view. A ToggleView passes the size of the view that it replaces and whether to animate the change;
        a chart keeps its own size and changes at once.
    */
    virtual void activate(int width, int height, bool animate) = 0;

    /** Makes way for the next view's component, if there is one. A ToggleView passes 0 for both sizes and the next
        view's animation flag; a chart uses neither.
    */
    virtual void deactivate(juce::Component* next, int width, int height, bool animate) = 0;

    /** Whether this is the view that is shown. */
    bool isActive() const { return active; }

    /** The view's own thumbnail was clicked. */
    boost::signals2::signal<void(View*)> selected;
    boost::signals2::signal<void(View*)> resizedSignal;

protected:
    bool active = false;
};
