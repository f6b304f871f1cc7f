/*
 * Checks which room the measurements page shows, where its markers lie, what state they are in and
 * how Start responds. Using load puts empty measurements in the project, which is enough to lock
 * the choice of room. Marker places are compared in pixels, so a change to the layout changes
 * these numbers as well.
 */
#include "MeasurementsFixture.h"

using RoomsTest = MeasurementsFixture;

TEST_F(RoomsTest, TheRoomIsTheUsersChoiceUntilSomethingIsMeasured)
{
    show();
    EXPECT_STREQ(room().room.name, "Sofa");
    EXPECT_EQ(states(), "READY");
    test::saveScreenshot(window, "measurements-empty");

    test::click(roomButton("Auditorium"));
    EXPECT_STREQ(room().room.name, "Auditorium");
    EXPECT_EQ(project->roomType, 2);

    // Position 1 is a gap and therefore the next one to take. From here on the room buttons are
    // blocked and roomType must stay at 2.
    load({0, 2});
    EXPECT_EQ(states(), "PASSED READY PASSED");
    test::click(roomButton("Chair"));
    EXPECT_EQ(project->roomType, 2);
    EXPECT_EQ(roomButton("Chair").getTooltip(), "Chair (BLOCKED)");

    project->clearChannelData();
    show();
    EXPECT_EQ(states(), "READY");
    test::click(roomButton("Chair"));
    EXPECT_EQ(project->roomType, 0);
}

TEST_F(RoomsTest, NonsenseInAProjectFileIsPassedOver)
{
    show();
    project->roomType = 77;
    // The large position fits an unsigned of 32 bits but would be negative as an int. It must
    // neither get a marker nor disturb position 0.
    load({0, 4'000'000'000});
    EXPECT_STREQ(room().room.name, "Chair");
    EXPECT_EQ(states(), "PASSED READY");
}

TEST_F(RoomsTest, TheEditionListsItsRooms)
{
    show();
    const std::pair<const char*, const char*> cases[]{
        {"Sofa;Chair;Sofa", "ChairSofa"}, {"Auditorium; Sofa;chair", ""}, {"", ""}};
    for (const auto& [list, buttons] : cases)
    {
        const test::ScopedFeatures edition{features::roomTypes.is(list)};
        load({});

        juce::String shown;
        for (const auto* button : test::findWidgets<MeasurementWidgetButton>(window))
            shown += button->getName();
        EXPECT_EQ(shown, buttons) << list;
        // The column of buttons takes 135 pixels, and without buttons the room moves to the left
        // edge.
        EXPECT_EQ(room().getX(), shown.isEmpty() ? 0 : 135) << list;
    }
}

TEST_F(RoomsTest, TheFirstPickOfAViewMovesTheMarkersOfEveryRoom)
{
    // Measured from the centre of the room, so the offset does not depend on the room's size.
    const auto sweetSpot = [&] { return marker(0).getPosition() - room().getLocalBounds().getCentre(); };
    show();
    EXPECT_EQ(sweetSpot(), juce::Point(-6, -24));

    // The notification is synchronous, so the markers have moved by the next line. The view chosen
    // here must also hold for the Chair room picked afterwards.
    test::widget<juce::ComboBox>(window, "Top View").setText("Oblique View", juce::sendNotificationSync);
    EXPECT_EQ(sweetSpot(), juce::Point(-24, -102));

    test::click(roomButton("Chair"));
    EXPECT_EQ(sweetSpot(), juce::Point(-11, -94));
    EXPECT_EQ(test::widget<juce::ComboBox>(window).getText(), "Oblique View");
}

TEST_F(RoomsTest, PositionsBeyondTheRoomsOwnFillRowsFromTheBottom)
{
    // Raises the limit so that markers as far as position 24 exist.
    const test::ScopedSetting limit(settings::maxNumberOfMeasurements, 30);
    show();
    load({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 24});

    // Position 9 is the first beyond the room's own and starts at the bottom left. Each further
    // one sits 42 pixels to the right, and 24 has wrapped into the row 22 pixels higher.
    EXPECT_EQ(marker(9).getPosition(), juce::Point(0, room().getHeight() - 34));
    EXPECT_EQ(marker(10).getPosition() - marker(9).getPosition(), juce::Point(42, 0));
    EXPECT_EQ(marker(11).getState(), Microphone::Ready);
    EXPECT_EQ(marker(24).getY(), marker(9).getY() - 22);
    test::saveScreenshot(window, "measurements-many");
}

TEST_F(RoomsTest, APositionThatFailsDuringTheNextMeasurementIsOfferedAfterIt)
{
    show();
    auto& manager = *MeasurementManager::getInstance();
    // Plays the manager's notifications by hand: position 0 is recorded, 1 starts, and only then
    // does the processing of 0 fail.
    manager.finishedMeasurement(nullptr, 0);
    manager.startedMeasurement(nullptr, 1);
    manager.completedProcessing(0, true);
    test::deliverMessages();
    EXPECT_EQ(states(), "FAILED MEASURING");

    manager.stoppedMeasurement(nullptr, 1);
    test::deliverMessages();
    // Position 1 was stopped and counts as not taken, so its dash is trimmed from the text and the
    // failed position 0 comes next.
    EXPECT_EQ(states(), "FAILED");
    EXPECT_EQ(room().nextPositionIndex(), 0u);
}

TEST_F(RoomsTest, StartWithoutDevicesFailsAndStaysStart)
{
    show();
    // This fixture lists no devices, so starting has to fail, and the button must not turn into a
    // stop button.
    test::click(window.button("Start"));
    EXPECT_THAT(prompts.transcript(), testing::HasSubstr("Check all selected devices for correct functionality"));
    EXPECT_EQ(window.button("StartStop").getButtonText(), "Start");
}

TEST_F(RoomsTest, TheTenthStartOnlyShowsTheLimit)
{
    show();
    load({0, 1, 2, 3, 4, 5, 6, 7, 8});
    test::click(window.button("Start"));
    // Exactly one prompt means that the limit is checked before the devices, whose absence would
    // otherwise be reported too.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Measurements limit reached");
}
