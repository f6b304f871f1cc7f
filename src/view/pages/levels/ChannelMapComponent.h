#pragma once

#include "ChannelMapPlan.h"
#include "view/components/ListenerHandlers.h"
#include "view/components/VULevelMeter.h"

/** One channel's row: name, output, test signal, input level, subwoofer flag and gain.

    It touches neither the project nor the device, and reports what the user does. Its setters report nothing.
*/
class ChannelMapComponent final : public juce::Component, private utility::ButtonListenerHandler
{
public:
    struct Listener
    {
        virtual ~Listener() = default;

        virtual void targetChannelChanged(ChannelMapComponent& row, unsigned oldOutput, unsigned newOutput) = 0;
        /** True when the signal has started. */
        virtual bool playTestSignal(ChannelMapComponent& row) = 0;
        virtual void testSignalStopped(ChannelMapComponent& row) = 0;
        /** The user has edited the name. */
        virtual void rowSelected(ChannelMapComponent& row) = 0;
        virtual void channelGainChanged(ChannelMapComponent& row, float attenuationDb) = 0;
        virtual void channelToggleChanged(ChannelMapComponent& row, bool isSubwoofer) = 0;
    };

    static constexpr int height = 40;

    /** The plan and the listener must outlive the row. */
    ChannelMapComponent(unsigned projectChannel, const ChannelMapPlan& mapPlan, Listener& owner);

    /** The channel as the row shows it. */
    ChannelRecord getRecord() const;

    void setTarget(unsigned output);
    void setSubwoofer(bool isSubwoofer) { subwooferToggle.setToggleState(isSubwoofer, juce::dontSendNotification); }
    /** With a notification it is reported like the user's own change. */
    void setGain(juce::NotificationType notification, float attenuationDb);

    void setHighlighted(bool shouldBeHighlighted);
    bool isHighlighted() const { return highlighted; }

    /** As the play button does. */
    void startTestSignal();
    void stopTestSignal();

    const unsigned channel;

private:
    void paint(juce::Graphics& g) override;
    void resized() override;

    void setUpName();
    void setUpOutputBox();
    void setUpGain();
    void updateControls(bool playing);
    void showGainValue();

    void nameEdited();
    void outputChanged();
    float getAttenuation() const;

    const ChannelMapPlan& plan;
    Listener& listener;
    juce::String channelName;
    unsigned target = 0;
    bool highlighted = false;

    juce::Label nameLabel{"ChannelName"};
    juce::ComboBox outputBox{"TargetChannel"};
    juce::ImageButton playButton{"Play"};
    VULevelMeter levelMeter;
    juce::ToggleButton subwooferToggle{"Subwoofer"};
    juce::Slider gainSlider{"Gain"};
    juce::Label gainValueLabel;
    juce::Label dbLabel{{}, "dB"};
};
