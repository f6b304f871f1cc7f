/*
 * Measures through a sound card that is simulated at the ALSA level, using the same fixture as the
 * network tests. The settings and the simulated room are created first, then the devices are
 * scanned, and they are closed again before the room goes. Beyond measuring, the tests cover the
 * test signal, the topology information, the link to the filter plugin and the parsing of sweep
 * descriptions.
 */
#include "Measuring.h"

#include "audio/soundcard/FilterPluginEvents.h"
#include "audio/soundcard/JuceAudioDeviceImpl.h"
#include "device_api/TextBuffer.h"
#include "fixtures/AlsaRoom.h"
#include "measurement/MeasurementPlan.h"

using tonvale_io::Device;

class SoundCard : public Measuring
{
protected:
    // The members below already exist at this point, so the scan sees the sound card setting and
    // the simulated card.
    void SetUp() override { connect(2, 0); }
    void TearDown() override { closeDevices(); }

    const test::ScopedSetting listed{settings::soundcards, true};
    const test::ScopedSetting shortSweep{settings::sweepLengthMs, 1000};
    // Declared before the room, which is built from it.
    const test::Seat seat = test::makeRoom(2, 1).front();
    const test::AlsaRoom room{seat};
};

TEST_F(SoundCard, MeasuresARoomThroughRemappedOutputs)
{
    // The outputs are swapped, so channel 0 plays through the loudspeaker of output 1 and has to
    // show that response; hence the index 1 - channel below.
    document->chinfomap[0].output = 1;
    document->chinfomap[1].output = 0;
    ASSERT_EQ(measure(0), "started 0, finished 0, processed 0") << user.transcript();
    EXPECT_EQ(document->record, test::AlsaRoom::microphoneName);
    EXPECT_TRUE(document->measurements.at(0)->isAsync);

    for (const unsigned channel : {0u, 1u})
    {
        const auto& response = document->measurements.at(0)->findChannelMeasurement(channel)->impresp;
        EXPECT_LT(test::largestDeviation(test::levelsDb({{response.begin(), response.end()}}, 40, 16000),
                                         test::levelsDb({seat[1 - channel]}, 40, 16000)),
                  0.2);
    }
}

TEST_F(SoundCard, ATestSignalMovesTheLevelUntilItIsStopped)
{
    ASSERT_TRUE(capture.setParameters(0, 1, test::roomRate));
    auto& device = *audio.getCurrentDevice().device;
    // The 3600 entries make the signal far longer than the test, so only the explicit stop can end
    // it.
    const std::vector<unsigned> anHour(3600, 1);

    ASSERT_EQ(device.playStimulus(Device::Stimulus_kNoise, anHour.data(), 3600, nullptr), tonvale_io::Result_kOk);
    EXPECT_TRUE(test::runUntil([&] { return capture.getLevel() > 0.1f; }));
    device.stopStimulus();
    EXPECT_FALSE(device.isStimulusPlaying());
    // The level is smoothed and falls gradually after the stop, so it is awaited, not read once.
    EXPECT_TRUE(test::runUntil([&] { return capture.getLevel() < 0.01f; }));
}

TEST_F(SoundCard, AnswersForItsTopologyAndItsFilterPlugin)
{
    auto& card = dynamic_cast<JuceAudioDeviceImpl&>(*audio.getCurrentDevice().device);
    // The entry names the card and one rate. At 48000 its text is returned, while 44100 has no
    // entry and gets the built-in description.
    settings::topologyInformation.set(
        *juce::parseXML(R"(<Cards><Device name="Test Speakers">)"
                        R"(<SampleRate value="48000">Own</SampleRate></Device></Cards>)"));
    const auto topologyAt = [&](unsigned rate)
    {
        tonvale_io::TextBuffer text;
        card.getTopologyInformation("fiir", rate, text.data(), text.size());
        return std::string(text.c_str());
    };
    EXPECT_EQ(topologyAt(48000), "Own");
    EXPECT_EQ(topologyAt(44100), "NbrOfFIRTaps=920;NbrOfIIRSections=30");
    // The setting is shared by the whole program, so it is removed before other tests can see it.
    settings::topologyInformation.remove();

    constexpr auto kind = kavri::transport::ETransport{0};
    struct Plugin : kavri::CEventHandler<kavriap::CSetFilteringStateEvent, kind>
    {
        void handleTypedEvent(const kavriap::CSetFilteringStateEvent& event) override { filtering = event.enabled; }
        bool filtering = false;
    } plugin;

    // Without a ring there is no plugin to pass the request to.
    EXPECT_FALSE(card.reloadFilter());
    EventRing ring;
    card.setFilterRing(&ring);
    card.setFilteringState(true);
    // The ring is a local variable, so the card must let go of it before it is destroyed. The
    // event queued before that stays in the ring and is delivered by the next line.
    card.setFilterRing(nullptr);
    ring.dispatchAll(kind);
    EXPECT_TRUE(plugin.filtering);
}

TEST(SweepDescription, IsCompletedFromTheSettings)
{
    const auto sweep = readSweepDescription("startfreq=20; Length=65536;Periods=0;Silence=-5;nonsense", 44100);
    // The missing end frequency becomes half the rate, 22050. The word without a value is ignored,
    // and the silence of -5 does not reach the result.
    EXPECT_EQ(sweep, (kavri::MultiChannelMeasurement::SStimulusParameters{20, 22050, 300, 65536, 0, 1}));
}
