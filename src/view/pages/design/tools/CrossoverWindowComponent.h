#pragma once

#include "model/KavriFileManager.h"
#include "view/components/StandardButton.h"

/** A table of every channel's low-pass and high-pass. Each edit goes into the project at once. */
class crossoverWindowComponent final : public juce::Component, private juce::TableListBoxModel
{
public:
    /** One row's share of a channel's target. */
    struct RollOff
    {
        bool enabled = false;
        float cutOffHz = 0;
        int order = 0;

        bool operator==(const RollOff&) const = default;
    };

    crossoverWindowComponent();

    /** Even rows are low-passes, odd ones high-passes. Nothing for a channel without a target. */
    std::optional<RollOff> getRollOff(int row) const;

    void setSlopeEnabled(int row, bool on);
    void setSlopeOrder(int row, int order);

    /** A cut-off that a target file could not hold is ignored. */
    void setCrossoverFrequency(int row, float hz);

    bool hasChangedTargets() const { return changed; }

    void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::white); }
    void resized() override;

private:
    void edit(int row, const std::function<void(RollOff&)>& change);

    int getNumRows() override;
    void paintRowBackground(juce::Graphics& g, int row, int, int, bool) override;
    void paintCell(juce::Graphics& g, int row, int column, int width, int height, bool) override;
    juce::Component* refreshComponentForCell(int row, int column, bool, juce::Component* existing) override;

    const kavri::KavriDocument::Ptr document = kavri::currentDocument();
    bool changed = false;

    StandardButton applyButton{"Apply"};
    juce::TableListBox table{"crossovertable"};
};
