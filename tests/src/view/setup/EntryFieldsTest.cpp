/*
 * Checks what the setup page's small parts do with values at the edge of their range. Address
 * fields correct typed text on the spot, the sample rate area writes its proposal into the project
 * while it is constructed, and channel masks are turned into lists of numbered channels. The parts
 * are created directly, without a window or an audio device.
 */
#include "model/KavriFileManager.h"
#include "support/Widgets.h"
#include "view/pages/setup/IPSettingComponent.h"
#include "view/pages/setup/SampleRatesComponent.h"
#include "view/pages/setup/SpeakerLayout.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(AddressEntry, AnythingButANumberInRangeBecomesZero)
{
    IPSettingComponent entry;
    auto& octet = test::widget<juce::Label>(entry, "127");
    auto& port = test::widget<juce::Label>(entry, "5000");

    // The limits are inclusive: 255 and 65535 stay, 256 and 65536 become 0. Valid text is kept as
    // typed, so "007" keeps its zeros, while spaces and signs are refused and not stripped.
    const std::tuple<juce::Label*, const char*, const char*> cases[]{
        {&octet, "255", "255"},    {&octet, "256", "0"},  {&octet, "007", "007"},      {&octet, "", "0"},
        {&octet, " 12", "0"},      {&octet, "12 ", "0"},  {&octet, "-1", "0"},         {&octet, "+1", "0"},
        {&port, "65535", "65535"}, {&port, "65536", "0"}, {&port, "99999999999", "0"}, {&port, "80a", "0"}};
    for (const auto& [label, typed, kept] : cases)
    {
        // The synchronous notification runs the field's check before setText returns, so the next
        // line already reads the corrected text.
        label->setText(typed, juce::sendNotificationSync);
        EXPECT_EQ(label->getText(), kept) << typed;
    }

    entry.setAddress("TCP:300.1.2.3:80");
    EXPECT_EQ(entry.getAddress(), "TCP:300.1.2.3:80") << "a stored address is not checked again";
}

TEST(SampleRateArea, ADeviceChangeProposesRatesAndALoadedProjectKeepsItsOwn)
{
    const kavri::KavriDocument::Ptr project{new kavri::KavriDocument()};
    kavri::KavriFileManager::getInstance()->setDocument(project);
    const std::vector<unsigned> device{44100, 48000};

    project->filterSampleRates = {48000, 96000};
    // With false as the last argument the constructor replaces the project's {48000, 96000} with
    // rates taken from the device and marks the project as modified.
    SampleRatesComponent proposed(device, project->filterSampleRates, false);
    EXPECT_THAT(project->filterSampleRates, ElementsAre(44100, 48000)) << "the lowest rate, and none above 48 kHz";
    EXPECT_TRUE(project->modified);
    EXPECT_EQ(test::widget<juce::ToggleButton>(proposed, "96000").getTooltip(),
              "Device does not support 96000 Hz sample rate");

    // The first component changed both values, so they are set again before the second one is
    // tried.
    project->filterSampleRates = {48000, 96000};
    project->modified = false;
    const SampleRatesComponent kept(device, project->filterSampleRates, true);
    EXPECT_THAT(project->filterSampleRates, ElementsAre(48000, 96000));
    EXPECT_FALSE(project->modified);
}

TEST(SpeakerLayout, MasksBecomeListsOfTheChannelsThatExist)
{
    // Bits count from 0 and channels from 1: bits 0 and 2 become channels 1 and 3. Bit 5 would be
    // channel 6, which is dropped because only three channels exist. An empty mask still yields
    // its group, with an empty list.
    const std::vector masks{juce::BigInteger().setBit(0).setBit(2).setBit(5), juce::BigInteger()};
    EXPECT_EQ(masksToChannelLists(3, masks), (kavri::ChannelGroups{{0, {1, 3}}, {1, {}}}));
    EXPECT_EQ(masksToChannelLists(0, masks), (kavri::ChannelGroups{{0, {}}, {1, {}}}));
    EXPECT_TRUE(masksToChannelLists(3, {}).empty());
}
