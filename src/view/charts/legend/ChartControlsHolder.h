#pragma once

#include "ChartControl.h"
#include "ChartControlsHolderListener.h"
#include "ToolTip.h"
#include "view/charts/zoom/ZoomControls.h"

/** Lays out the legend's entries, two lines for each channel, and keeps the zoom controls at its right edge. */
class ChartControlsHolder : public juce::Component
{
public:
    void addEntry(ChartControlSource& source);
    void removeEntry(const ChartControlSource& source);

    /** Keeps the controls that it already has. */
    void addZoomControls(std::function<void()> requestZoomOut);
    void removeZoomControls() { zoomControls.reset(); }
    ZoomControls* getZoomControls() const { return zoomControls.get(); }

    /** Shows a factor with an "x" behind it, and the word for the maximum as it is. */
    void setZoomLabel(const juce::String& text);

    ToolTip& getToolTip() { return toolTip; }

    void resized() override;

    /** Hears of every new height that the entries need. Not owned. */
    void addListener(ChartControlsHolderListener* listener) { listeners.add(listener); }
    void removeListener(ChartControlsHolderListener* listener) { listeners.remove(listener); }

private:
    using Line = std::vector<ChartControl*>;

    std::vector<Line> arrangeInLines() const;
    void layOut();

    std::vector<std::unique_ptr<ChartControl>> entries;
    std::unique_ptr<ZoomControls> zoomControls;
    ToolTip toolTip;
    juce::ListenerList<ChartControlsHolderListener> listeners;
    int lastHeight = 0;
};
