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

protected:
    /** How far a handle can be grabbed from, and how close a drag brings two breakpoints, in pixels. */
    static constexpr float grabDistance = 2 * handleRadius;

    using BreakpointSeries::BreakpointSeries;

    /** An edit is complete. */
    virtual void commitTarget(const kavritoolbox::targetParamS& edited) = 0;

    void refreshFromReference() override;

private:
    /** The index of the breakpoint within reach, unless that is one of the ends. */
    std::optional<int> findInnerHandle(juce::Point<int> position) const;
    bool canMoveTo(int index, juce::Point<float> pixel) const;
    kavritoolbox::targetBreakPointS toBreakpoint(juce::Point<float> pixel) const;

    void breakpointMoved(int index, juce::Point<float> pixel);
    void addPointAt(juce::Point<float> pixel);
    void removePoint(int index);

    std::optional<int> draggedIndex;
    std::optional<juce::Point<float>> movedPoint;
};
