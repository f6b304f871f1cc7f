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

    virtual void activate() = 0;

    /** Makes way for the next view's component. */
    virtual void deactivate(juce::Component& next) = 0;

    /** Whether this is the view that is shown. */
    bool isActive() const { return active; }

    /** The view's own thumbnail was clicked. */
    boost::signals2::signal<void(View*)> selected;
    boost::signals2::signal<void(View*)> resizedSignal;

protected:
    bool active = false;
};
