/*
 * Tests how names reported by devices and output channels are turned into settings, along with two
 * small choices made when devices are picked. A name may be plain text, text with separators or
 * tags, or a JSON object, and malformed JSON must fall back to plain text.
 */
#include "audio/AudioPath.h"
#include "audio/DeviceEntry.h"
#include "audio/OutputChannelInfo.h"
#include "audio/capture/CaptureManager.h"

#include <gmock/gmock.h>

TEST(DeviceEntry, ReadsEachFormOfName)
{
    // The key joins manufacturer and model. A name without these parts goes whole behind the given
    // category, even if it contains a colon itself, and leaves the own name empty.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"manufacturer": "Morvane", "name": "Den", "model_name": "AVR"})", "Morvane:AVR", "Den"},
        {"Morvane|AVR|Zone 1", "Morvane:AVR", "Zone 1"},
        {"USB Audio: front", "Sound cards:USB Audio: front", ""},
        {"{broken", "Sound cards:{broken", ""}};

    for (const auto& [name, key, ownName] : cases)
    {
        DeviceEntry entry;
        entry.readName(name, "Sound cards");
        EXPECT_EQ(entry.getKey(), key);
        EXPECT_EQ(entry.ownName, ownName);
    }

    DeviceEntry entry;
    entry.readName(R"({"skip_post_rec_delay": true, "volume_step_size": -1, "attenuation_step_size": 0.5,)"
                   R"( "mic_filter": {"fs": 48000, "fir_taps": [1, 0.5]}})",
                   {});
    EXPECT_TRUE(entry.skipPostRecDelay);
    // A negative step is not taken over but becomes 0.
    EXPECT_EQ(entry.volumeStepSize, 0);
    EXPECT_EQ(entry.attenuationStepSize, 0.5f);
    EXPECT_THAT(entry.micFilter.taps, testing::ElementsAre(1, 0.5f));
}

TEST(OutputChannelInfo, ReadsEachFormOfName)
{
    // An unnamed channel is numbered from 1, so index 3 gives Channel #4. As the fourth of six it
    // is also taken for the subwoofer, its usual place in a 5.1 layout. The tag IDX1A is
    // hexadecimal, 0x1A = 26, while the #2 in Rear #2 is no tag and stays in the name.
    const std::pair<const char*, OutputChannelInfo> cases[] = {
        {"", {"Channel #4", true, false, false, -1, 3}},
        {"Rear #2", {"Rear #2", false, true, false, -1, 3}},
        {"Sub#SUB#IDX1A#NOEQ", {"Sub", true, true, true, -1, 26}},
        {R"({"name": "Top", "subwoofer": false, "group_id": 2, "index": 7, "no_dsp": true})",
         {"Top", false, true, true, 2, 7}}};

    for (const auto& [text, info] : cases)
        EXPECT_EQ(parseOutputChannelName(text, false, 3, 6), info) << text;
    // The same unnamed channel is no subwoofer once the second argument is true.
    EXPECT_FALSE(parseOutputChannelName("", true, 3, 6).isSubwoofer);
}

TEST(SampleRates, ThePreferredOnesComeFirstIfTheyCanBeMeasuredAt)
{
    // 192000 is preferred and available but still left out, as is 32000, and the preferred 0 is
    // ignored. The rates that are not preferred follow from high to low.
    EXPECT_THAT(rankSampleRates({32000, 44100, 48000, 96000, 192000}, {192000, 96000, 0}),
                testing::ElementsAre(96000, 48000, 44100));
}

TEST(CaptureManager, TakesWhatIsNotUsbForAnInternalMicrophone)
{
    EXPECT_TRUE(CaptureManager::looksLikeInternalMicrophone("Built-in Microphone"));
    EXPECT_FALSE(CaptureManager::looksLikeInternalMicrophone("Measurement mic, usb audio"));
}
