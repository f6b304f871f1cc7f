/*
 * Edits the target curve with the mouse and checks what reaches the project document. Each test
 * starts with clean flags, so a set modified flag or an invalid filter can be traced to the edit
 * under test. An edit in the group must reach channels 0 and 1, leave channel 2 alone, and keep
 * the per-channel values. Viewing, zooming and plain clicks must leave the project as it was.
 */
#include "ChartWindow.h"
#include "fixtures/Projects.h"
#include "model/Targets.h"

#include <gmock/gmock.h>

using namespace testing;
using Breakpoint = kavritoolbox::targetBreakPointS;

namespace
{
/** Channels 0 and 1 are grouped; channel 2 is not. */
struct Target : Test, test::ChartWindow
{
    Target()
    {
        for (unsigned channel = 0; channel < 3; ++channel)
        {
            // A reference into the map, so the settings below go into the stored target and not
            // into a copy.
            auto& target = document->chtargets[channel] = kavri::emptyTarget();
            target.tgtBreakPoints = {{100, 0}, {1000, -3}};
            target.lowLimitHz = 30;
            target.highLimitHz = 15000;
            // Differs per channel, 50 to 52, to show later that sharing a target does not copy
            // this value.
            target.f_HP = 50.0f + static_cast<float>(channel);
            document->getChannelFilters(channel)->valid = true;
        }
        // The hub is told after the targets are in place, and the flag is cleared after that, so
        // the setup itself does not look like an edit.
        DataProxy::getInstance()->onChannelsUpdated();
        document->modified = false;
        show(0);
        show(1);
    }

    const kavritoolbox::targetParamS& stored(unsigned channel = 0) { return document->chtargets.at(channel); }

    test::Spot at(float hz, float db)
    {
        // Repainting first makes the curve match the current range and target, so the spot is
        // right even after a zoom or an earlier edit.
        render();
        return {curve, curve.toPixel({hz, db}).roundToInt()};
    }

    test::Spot onCurveAt(float hz)
    {
        render();
        // The column is rounded before the curve is evaluated, so the row belongs to the very
        // pixel that gets clicked, also on a steep part.
        const float x = std::round(curve.toPixel({hz, 0}).x);
        return {curve, juce::Point(x, curve.interpolate(x)).roundToInt()};
    }

    void expectEditOfTheGroup()
    {
        EXPECT_TRUE(document->modified);
        EXPECT_TRUE(isSameTarget(stored(0), stored(1)));
        for (unsigned channel = 0; channel < 3; ++channel)
        {
            // An edit makes the filters of both group members out of date, while those of channel
            // 2 stay valid.
            EXPECT_EQ(document->getChannelFilters(channel)->valid, channel == 2);
            EXPECT_EQ(stored(channel).f_HP, 50 + channel);
        }
    }

    // Built after the charts, which are a base class, and before the constructor body that fills
    // it. Three channels, one position.
    kavri::KavriDocument::Ptr document = test::measuredProject(3, 1);
    TargetCurve& curve = editor.getTargetCurve();
};
} // namespace

TEST_F(Target, LookingChangesNothing)
{
    setSize(613, 411);
    render();
    editor.zoomIn({200, -6, 400, 6}, false);
    render();
    editor.zoomOut(false);
    // A press and release on a breakpoint without movement is not a drag.
    test::click(at(100, 0));

    EXPECT_FALSE(document->modified);
    for (const unsigned channel : {0u, 1u})
    {
        EXPECT_TRUE(document->getChannelFilters(channel)->valid);
        EXPECT_THAT(stored(channel).tgtBreakPoints, ElementsAre(Breakpoint{100, 0}, Breakpoint{1000, -3}));
        // The points of the drawn curve may be worked out while painting without counting as a
        // change.
        EXPECT_EQ(stored(channel).curveBreakPoints.size(), 4u);
    }
}

TEST_F(Target, ADragMovesOneBreakpointAndStopsShortOfTheNext)
{
    test::drag(at(100, 0), at(200, 5));
    // One pixel is about 1 percent in frequency and 0.1 dB in level, which sets these tolerances.
    EXPECT_NEAR(stored().tgtBreakPoints[0].freq, 200, 2);
    EXPECT_NEAR(stored().tgtBreakPoints[0].gain, 5, 0.1);
    EXPECT_EQ(stored().tgtBreakPoints[1], (Breakpoint{1000, -3}));
    expectEditOfTheGroup();

    // The drop at 5000 Hz lies beyond the second breakpoint at 1000 Hz. The first one must stop
    // before it, or the order would be lost.
    test::drag(at(200, 5), at(5000, 5));
    EXPECT_THAT(stored().tgtBreakPoints[0].freq, AllOf(Gt(500), Lt(900)));
    test::saveScreenshot(*this, "chart-group-target");
}

TEST_F(Target, ADoubleClickAddsInOrderOrRemoves)
{
    // The second click, at 31 Hz, lies just inside the low limit of 30 and before both existing
    // points, so appending at the end would not do.
    for (const float hz : {300.0f, 31.0f, 9000.0f})
        test::doubleClick(onCurveAt(hz));
    EXPECT_EQ(stored().tgtBreakPoints.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(stored().tgtBreakPoints, {}, &Breakpoint::freq));
    expectEditOfTheGroup();

    for (const float hz : {300.0f, 9000.0f, 100.0f, 1000.0f})
        test::doubleClick(onCurveAt(hz));
    // Four of the five points are removed and the one at 31 Hz remains. Reading channel 1 shows
    // that removals reach the group too.
    EXPECT_EQ(stored(1).tgtBreakPoints.size(), 1u);
}

TEST_F(Target, TheKnobsMoveTheLimitsAsFarAsThereIsRoom)
{
    auto& low = test::widget(editor, "lowLimit");
    auto& high = test::widget(editor, "highLimit");
    // Pixels per octave at this width: about 218 per decade times 0.301.
    const int octave = 66;

    test::drag(low, {low, low.getLocalBounds().getCentre().translated(octave, 0)});
    test::drag(high, {high, high.getLocalBounds().getCentre().translated(-octave, 0)});
    EXPECT_NEAR(stored().lowLimitHz, 60, 1.5);
    EXPECT_NEAR(stored().highLimitHz, 7500, 150);
    expectEditOfTheGroup();

    // The way is nearly two octaves from 60 Hz, which would pass the breakpoint at 100 Hz; the
    // limit stops short of it.
    test::drag(low, {low, {2 * octave, 10}});
    EXPECT_THAT(stored().lowLimitHz, AllOf(Gt(65), Lt(90)));
}

TEST_F(Target, DoesNothingWithoutAReferenceOrAStoredTarget)
{
    document->chtargets.clear();
    test::drag(at(100, 0), at(200, 5));
    // A drag must not bring a target into being for a channel that has none stored.
    EXPECT_THAT(document->chtargets, IsEmpty());

    editor.removeSeries(editor.getBaseSeries(chart::BaseSeries::averageBefore));
    // Without the average before, no breakpoints can be built, and editing has to cope with the
    // null result.
    curve.rebuildBreakpoints();
    test::doubleClick(at(200, 5));
    EXPECT_EQ(curve.getBreakpoints(), nullptr);
    EXPECT_FALSE(document->modified);
}

TEST(DesignedProject, IsShownWithoutBeingChanged)
{
    const auto document = test::measuredProject(2, 5);
    ASSERT_TRUE(test::optimize());
    DataProxy::getInstance()->onChannelsUpdated();
    // Optimizing and updating the hub come first, so from here on the flag reflects just the
    // display.
    document->modified = false;

    test::ChartWindow window;
    window.show(0);
    test::saveScreenshot(window, "chart-spectrum");
    EXPECT_FALSE(window.editor.getTargetCurve().hasUnorderedPoints());
    EXPECT_EQ(test::findWidgets<Coaster>(window).size(), 2u);

    for (const auto* caption : {"All (before)", "All (after)", "Filter"})
        test::click(test::widget(window, caption));
    window.editor.zoomIn({20, -20, 600, 15}, false);
    test::saveScreenshot(window, "chart-spectrum-zoomed");

    window.editor.toggle();
    test::saveScreenshot(window, "chart-impulse");
    EXPECT_FALSE(document->modified);
}
