#pragma once

#include "ChannelRemoveButton.h"

/** A channel's entry in the column beside the charts. A leader's button stands for its group, and holds the buttons of
    the members as rows, through which the mouse reaches it.
*/
class ChannelButton final : public juce::Component, public juce::DragAndDropTarget
{
public:
    static constexpr int margin = 2;

    /** The caption is also the component's name. */
    ChannelButton(const juce::String& caption, bool isNoEq);

    /** Makes this a group's button with these rows, which stay the caller's. */
    void showGroup(const std::vector<ChannelButton*>& memberRows, bool isActiveGroup);

    int getRowCount() const { return 1 + static_cast<int>(members.size()); }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent&) override { isPressed = true; }
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent&) override;

    bool isInterestedInDragSource(const SourceDetails&) override { return !isMemberRow; }
    void itemDropped(const SourceDetails& drag) override { dropReceived(drag); }

    std::function<void()> clicked;
    std::function<void()> removeRequested;
    std::function<void(const SourceDetails&)> dropReceived;

private:
    void setRole(bool asMemberRow, bool selected, bool detachable);
    void paintSelected(juce::Graphics& g) const;
    void paintUnselected(juce::Graphics& g) const;
    void paintCaption(juce::Graphics& g) const;

    const bool isNoEq;
    bool isMemberRow = false;
    bool isSelected = false;
    bool isPressed = false;
    std::vector<ChannelButton*> members;
    ChannelRemoveButton removeButton;
};
