#pragma once

#include "BreakpointSeries.h"

/** Lets the mouse drag an inner breakpoint, and add or remove one by double-click. Their order never changes. */
class InteractiveSeries : public BreakpointSeries
{
public:
    void mouseMove(const juce::MouseEvent& event) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;

    /** The breakpoint that the mouse last went down or double-clicked on, if any; an end counts too. */
    std::optional<int> getSelectedIndex() const { return selectedIndex; }

    /** Removes the selected breakpoint, unless it is an end or only one lies between the ends. */
    void removeSelectedPoint();

protected:
    /** How far a handle can be grabbed from, and how close a drag brings two breakpoints, in pixels. */
    static constexpr float grabDistance = 2 * handleRadius;

    using BreakpointSeries::BreakpointSeries;

    void refreshFromReference() override;

private:
    /** The index of the breakpoint within reach, the ends included. */
    std::optional<int> findHandle(juce::Point<int> position) const;
    std::optional<int> findInnerHandle(juce::Point<int> position) const;
    bool isInner(int index) const;
    bool canMoveTo(int index, juce::Point<float> pixel) const;
    kavritoolbox::targetBreakPointS toBreakpoint(juce::Point<float> pixel) const;

    void breakpointMoved(int index, juce::Point<float> pixel);
    void addPointAt(juce::Point<float> pixel);

    std::optional<int> selectedIndex;
    std::optional<int> draggedIndex;
    std::optional<juce::Point<float>> movedPoint;
};
