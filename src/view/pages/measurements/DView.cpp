/*
 * Stores the direction of view, and finds the default one by comparing the setting with the
 * display names, so renaming a view also changes which settings match.
 */
#include "DView.h"

#include "core/Features.h"

void DView::changeMode(ViewMode newMode)
{
    // The new mode is stored first, so that setViewMode and what it calls can already read it
    // through getViewMode.
    if (std::exchange(mode, newMode) != newMode)
        setViewMode(newMode);
}

const char* DView::nameOf(ViewMode viewMode)
{
    return viewMode == TopView ? "Top View" : viewMode == FrontalView ? "Frontal View" : "Oblique View";
}

DView::ViewMode DView::defaultViewMode()
{
    for (const auto candidate : allModes)
        if (features::initialRoomView.get() == nameOf(candidate))
            return candidate;
    return ObliqueView;
}
