#pragma once

#include "DeviceContents.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What a drag on the export page carries. */
namespace export_drag
{

inline constexpr auto filterIn = "FilterIn";
inline constexpr auto filterInShifted = "FilterIn Shift";
inline constexpr auto filterOut = "FilterOut";

} // namespace export_drag

/** The height that each of the device's outputs has in the matrix. */
inline constexpr int stripeHeight = 50;

/** The current project, to be dragged onto a slot; with Shift, onto a channel of a slot. */
class DocumentFilterWrapperComponent final : public juce::Component
{
public:
    DocumentFilterWrapperComponent();

    void paint(juce::Graphics& g) override;
    void mouseDrag(const juce::MouseEvent& event) override;
};

/** One filter of a set. */
class ExportFilterComponent final : public juce::Component, public juce::SettableTooltipClient
{
public:
    explicit ExportFilterComponent(const DeviceContents::FilterInfo& filter);

    void paint(juce::Graphics& g) override;
};

/** A filter set in a slot, across the stripes of its channels. It can be dragged to the trash can. */
class ExportFilterSetComponent final : public juce::Component, public juce::SettableTooltipClient
{
public:
    explicit ExportFilterSetComponent(DeviceContents::SetInfo set);

    /** Its place in a slot's cell of this width. */
    juce::Rectangle<int> getBoundsIn(int cellWidth) const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDrag(const juce::MouseEvent&) override;

    const DeviceContents::SetInfo info;

private:
    const std::ranges::minmax_result<DeviceContents::FilterInfo> outermost;
    juce::OwnedArray<ExportFilterComponent> filterTiles;
};
