/*
 * Shows a device's slots with the controls around them. setDevice() rebuilds the matrix and the
 * trash can for the given entry, and shows the project tile, the filtering switch and the volume
 * text only if the device has slots. The matrix receives this component as its IDeviceControls,
 * through which setControlsEnabled() can be called to lock or unlock the page. The switch handler
 * and the volume slider's state go by AudioManager's current device, not by the entry that was
 * passed in.
 */
#include "ExportPageComponent.h"

#include "audio/AudioManager.h"
#include "core/Product.h"
#include "view/pages/PageStyle.h"

using tonvale_io::Device;

ExportPageComponent::ExportPageComponent()
{
    title.setFont(juce::Font(24, juce::Font::bold));
    filteringSwitch.onClick = [this] { setFilteringEnabled(); };

    addAndMakeVisible(title);
    addAndMakeVisible(volume.slider);
    addChildComponent(volume.text);
    addChildComponent(filteringSwitch);
    addChildComponent(projectTile);
    setSize(600, 400);
}

void ExportPageComponent::setDevice(const DeviceEntry& entry)
{
    // The trash can refers to the matrix, so it is destroyed before the matrix and created after
    // it.
    trashCan.reset();
    matrix.reset();

    const bool hasSlots = entry.has(Device::Capability_kNetwork);
    title.setText(hasSlots ? entry.group + " - " + entry.getDisplayName() : "", juce::dontSendNotification);
    for (auto* child : std::initializer_list<Component*>{&volume.text, &filteringSwitch, &projectTile})
        child->setVisible(hasSlots);

    if (hasSlots)
    {
        addAndMakeVisible(matrix.emplace(entry, static_cast<IDeviceControls&>(*this)));
        addAndMakeVisible(trashCan.emplace(*matrix));
        // The switch comes on as if it had been clicked, so the device hears it too.
        const bool filtering = entry.device->getFilteringState();
        filteringSwitch.setStateWithoutSliding(filtering);
        if (filtering)
            entry.device->setFilteringState(true);
    }

    // This comes after the new matrix exists, so that it is enabled together with the other
    // controls.
    setControlsEnabled(true);
    if (entry.hasDevice())
        volume.refresh();
    // The page's own size has not changed, so nothing else would place the new matrix and trash
    // can.
    resized();
    repaint();
}

void ExportPageComponent::setControlsEnabled(bool enabled)
{
    volume.slider.setEnabled(enabled &&
                             AudioManager::getInstance()->getCurrentDevice().has(Device::Capability_kVolume));
    projectTile.setEnabled(enabled);
    filteringSwitch.setEnabled(enabled);
    if (matrix)
        matrix->setEnabled(enabled);
}

void ExportPageComponent::setFilteringEnabled()
{
    if (const auto entry = AudioManager::getInstance()->getCurrentDevice(); entry.hasDevice())
        entry.device->setFilteringState(filteringSwitch.getToggleState());
}

void ExportPageComponent::paint(juce::Graphics& g)
{
    g.setColour(page_style::captionColour);
    g.setFont(14);
    g.drawText(product::displayName, 200, 24, 300, 24, juce::Justification::topLeft);
    g.drawText("Output volume", 200, 64, 300, 24, juce::Justification::topLeft);
}

void ExportPageComponent::resized()
{
    constexpr int left = 16, matrixTop = 136;
    projectTile.setBounds(left, 0, 120, 100);
    title.setBounds(left, 100, getWidth() - left, 32);
    filteringSwitch.setBounds(403, 20, 70, 26);
    volume.slider.setBounds(300, 60, 175, 24);
    volume.text.setBounds(480, 60, 100, 24);
    // The constructor's setSize() arrives here before either part exists, and a device without
    // slots leaves both empty.
    if (!matrix || !trashCan)
        return;

    matrix->setBounds(left, matrixTop, getWidth() - left, getHeight() - matrixTop);
    trashCan->setBounds(getWidth() - 144, 0, 128, 128);
}
