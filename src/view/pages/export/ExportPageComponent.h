#pragma once

#include "ExportTrashCanComponent.h"

#include "view/components/OnOffButtonComponent.h"
#include "view/components/OutputVolumeControl.h"

/** The playback device's slots, its filtering switch and its volume. Only a network device has the first two. */
class ExportPageComponent final : public juce::Component, public juce::DragAndDropContainer, private IDeviceControls
{
public:
    ExportPageComponent();

    /** Builds the page anew for this device; an empty entry clears it. */
    void setDevice(const DeviceEntry& entry);

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void setControlsEnabled(bool enabled) override;
    void setFilteringEnabled();

    juce::Label title;
    OutputVolumeControl volume;
    OnOffButtonComponent filteringSwitch;
    DocumentFilterWrapperComponent projectTile;
    std::optional<ExportMatrixListBox> matrix;
    std::optional<ExportTrashCanComponent> trashCan;
};
