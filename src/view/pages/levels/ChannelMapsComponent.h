#pragma once

#include "ChannelMapComponent.h"
#include "view/components/KeyPressHandler.h"

/** The rows of all channels. It plays their test signals, one at a time, and takes their changes to the selected
    playback device and the current project.

    Up and down move the selection, and a playing signal with it; left and right change the selected row's gain; space
    starts and stops its signal.
*/
class ChannelMapsComponent final : public juce::Component,
                                   private ChannelMapComponent::Listener,
                                   private tonvale_io::IStimulusCallback
{
public:
    /** The plan must have at least one channel. */
    explicit ChannelMapsComponent(ChannelMapPlan mapPlan);

    /** Stops a signal that is playing, since the device would go on reporting to this map. */
    ~ChannelMapsComponent() override;

    void writeToDocument(kavri::KavriDocument& document) const;
    void stopTestSignals();

private:
    using Row = ChannelMapComponent;

    /** Leaves the arrow keys to the map. */
    struct ChannelViewPort final : juce::Viewport
    {
        bool keyPressed(const juce::KeyPress&) override { return false; }
    };

    enum Command
    {
        stopSignals = 1,
        takeFocus
    };

    void paint(juce::Graphics& g) override;
    void resized() override;
    void handleCommandMessage(int command) override;

    void stimulusStarted(unsigned) override {}
    void stimulusFinished(unsigned) override {}
    void stimulusCompleted() override { postCommandMessage(stopSignals); }

    bool playTestSignal(Row& row) override;
    void testSignalStopped(Row& row) override;
    void targetChannelChanged(Row& row, unsigned oldOutput, unsigned newOutput) override;
    void rowSelected(Row& row) override;
    void channelGainChanged(Row& row, float attenuationDb) override;
    void channelToggleChanged(Row& row, bool isSubwoofer) override;

    void bindKeys();
    void moveSelection(int delta);
    void stepSelectedGain(float moreAttenuationDb);
    void toggleTestSignal();

    void highlight(const Row& row);
    void scrollTo(const Row& row);
    void focusIfShowing();

    const ChannelMapPlan plan;
    utility::KeyPressHandler keyHandler;
    juce::Component rowContainer;
    juce::OwnedArray<Row> rows;
    ChannelViewPort viewPort;

    /** The row that the keys act on. */
    int selectedRow = 0;
    bool testSignalPlaying = false;
};
