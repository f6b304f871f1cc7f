/*
 * Follows a design from the filter-design page to a virtual device and checks that the device
 * never receives filters that no longer match their target. A drop on the export page first
 * designs what is stale, through a design server that the fixture runs itself, and then loads the
 * slot. The fixture counts the server's requests and can make it fail. Responses read back from
 * the device are compared with those in the document, or with ones loaded earlier, to tell a fresh
 * design from an old one.
 */
#include "controller/Wiring.h"
#include "design_server/DesignServer.h"
#include "dsp/TonvaleDspManager.h"
#include "dsp/design/DesignState.h"
#include "fixtures/NetworkedDevice.h"
#include "fixtures/Projects.h"
#include "support/MessageLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/WorkflowWindow.h"
#include "view/charts/FilterEditor.h"
#include "view/pages/design/ChannelsContainer.h"
#include "view/pages/design/GraphPage.h"
#include "view/pages/export/ExportMatrixListBox.h"
#include "view/pages/export/ExportPage.h"

#include <gmock/gmock.h>

using namespace virtual_device;
using testing::HasSubstr;

namespace
{

using Response = std::vector<float>;

/** The filters' length that the device's rendering and the project's agree on. */
constexpr std::size_t comparedTaps = 2000;

/** What converting and rendering the same design twice may differ by. */
constexpr float conversionNoise = 1e-4f;

// Compares the first comparedTaps values only. A response shorter than that makes at() throw
// instead of passing unnoticed.
float largestDifference(const Response& first, const Response& second)
{
    float largest = 0;
    for (std::size_t index = 0; index < comparedTaps; ++index)
        largest = std::max(largest, std::abs(first.at(index) - second.at(index)));
    return largest;
}

/** A measured room on the filter-design page, with the export page after it and a device with free slots. */
class StaleFilters : public testing::TestWithParam<Protocol>
{
protected:
    // The device must be selected before its topology is read into the document, and both come
    // before the pages that show them. A constructor cannot use ASSERT macros, so a failed
    // selection is reported and the set-up goes on.
    explicit StaleFilters(unsigned positions = 1)
    {
        document = test::measuredProject(channels, positions, {44100, 48000, 96000});
        device.emplace(Options{.protocol = GetParam(), .outputs = channels, .announced = false});
        AudioManager::getInstance()->rescanDevices();
        EXPECT_TRUE(AudioManager::getInstance()->selectDevice(0));
        document->readDeviceTopology("device", *AudioManager::getInstance()->getCurrentDevice().device);

        window.emplace(std::vector{test::emptyPage(PageKind::setup), factoryOf<GraphPage>(), factoryOf<ExportPage>()});
        wiring.emplace();
        WorkflowManager::getInstance()->setStepHidden(PageKind::filterExport, false);
        test::deliverMessages();
        window->goTo(PageKind::filterDesign);
        paint();
    }

    /** Series work out their shapes when they are painted. */
    void paint() { test::takeScreenshot(*window); }

    // Ends with a repaint, so that a drag that follows finds the curves where they now belong.
    void press(const juce::String& caption)
    {
        test::click(window->button(caption));
        test::waitForJobs();
        paint();
    }

    /** Drags the project tile onto a slot's first row, and waits for all that the drop started. */
    void dropOn(unsigned slot)
    {
        // Slot 0 is in column 2, hence the offset.
        auto& matrix = test::widget<ExportMatrixListBox>(*window);
        const auto column = matrix.getCellPosition(static_cast<int>(slot) + 2, 0, true);
        test::drag(test::widget(*window, "projectTile"), {matrix, column.getTopLeft().translated(50, 25)});
        test::waitForJobs();
        const auto* container = juce::DragAndDropContainer::findParentDragContainerFor(&matrix);
        EXPECT_TRUE(test::runUntil([&] { return !container->isDragAndDropActive(); }));
    }

    /** Drags the middle breakpoint of the first group's target by this much. */
    void moveTheMiddlePoint(float db)
    {
        auto& chart =
            static_cast<FilterEditor&>(test::widget<ChannelsContainer>(*window).findChannel(0)->getChart(true));
        auto& curve = chart.getTargetCurve();
        const auto& points = curve.getBreakpoints()->getPoints();
        // The middle is size / 2, so index 2 of five points. The point is copied, as the drag
        // changes the list it comes from.
        const auto point = points.at(points.size() / 2);
        const auto value = curve.toValue(point);
        // The shift is made in decibels and turned back into pixels, so it does not depend on the
        // chart's size. Rounding to whole pixels makes the result slightly inexact.
        test::drag({curve, point.roundToInt()}, {curve, curve.toPixel(value.translated(0, db)).roundToInt()});
    }

    // Returns a copy, as the slot's content is held in a local here.
    Response loaded(unsigned slot, unsigned channel) const
    {
        const auto held = device->processor.getSlot(slot);
        const auto& response = held.filters.at(channel).responses.at(test::roomRate);
        return {response.begin(), response.end()};
    }

    Response designed(unsigned channel) const
    {
        const auto& response =
            document->getChannelFilters(channel)->getFilters(test::roomRate).mixedPhaseFIIRImpResponse;
        return {response.begin(), response.end()};
    }

    static constexpr unsigned channels = 2;

    // The request handler uses both values, so they are declared before the server and outlive it.
    // They are atomic because requests may be handled on another thread.
    std::atomic<int> requests = 0;
    std::atomic<bool> serverFails = false;
    // Port 0 lets the system pick a free port; the setting below takes the resulting URL from the
    // server.
    DesignServer server{0, "127.0.0.1",
                        [this](const juce::MemoryBlock& request)
                        {
                            ++requests;
                            // While serverFails is set, the answer is status 503 with an empty
                            // body.
                            return serverFails ? DesignServer::Response{503, {}} : DesignServer::design(request);
                        }};
    const test::ScopedSetting address{settings::dspServerUrl, server.getUrl()};

    test::ScriptedPrompts user;
    kavri::KavriDocument::Ptr document;
    std::optional<test::NetworkedDevice> device;
    std::optional<test::WorkflowWindow> window;
    std::optional<Wiring> wiring;
};

} // namespace

TEST_P(StaleFilters, AnEditedTargetIsDesignedBeforeTheDeviceGetsIt)
{
    press("Optimize");
    press("Proceed");
    dropOn(0);
    ASSERT_TRUE(device->processor.getSlot(0).isOccupied()) << user.transcript();
    // Kept for two later comparisons: the edited design must differ from it, and the automatic
    // target must lead back to it.
    const Response first[] = {loaded(0, 0), loaded(0, 1)};

    press("Back");
    const auto before = document->chtargets.at(0).tgtBreakPoints;
    moveTheMiddlePoint(-8);
    const auto after = document->chtargets.at(0).tgtBreakPoints;
    ASSERT_EQ(after.size(), before.size());
    const auto middle = after.size() / 2;
    // Allows half a decibel, because the drag ends on a whole pixel.
    EXPECT_NEAR(after[middle].gain - before[middle].gain, -8, 0.5);
    EXPECT_EQ(channelsWithStaleFilters(*document).size(), channels);

    // Stale filters do not stop the user here; the drop that follows has them designed.
    press("Proceed");
    dropOn(1);
    ASSERT_TRUE(device->processor.getSlot(1).isOccupied()) << user.transcript();
    EXPECT_TRUE(channelsWithStaleFilters(*document).empty());
    EXPECT_TRUE(window->isOpen(PageKind::filterExport));
    for (unsigned channel = 0; channel < channels; ++channel)
    {
        // The edit has to show well above the noise, by more than 100 * 1e-4 = 0.01, while the
        // device and the document may differ by less than 1e-4.
        EXPECT_GT(largestDifference(loaded(1, channel), first[channel]), 100 * conversionNoise);
        EXPECT_LT(largestDifference(loaded(1, channel), designed(channel)), conversionNoise);
    }

    // A design of its own for the edited target, without the drop.
    setFiltersValid(*document, false);
    // Both channels count as stale again, so this designs them anew and shows that the drop had
    // loaded what an ordinary design gives.
    ASSERT_TRUE(test::optimize());
    for (unsigned channel = 0; channel < channels; ++channel)
        EXPECT_LT(largestDifference(loaded(1, channel), designed(channel)), conversionNoise);

    press("Back");
    // Agrees to the reset, after which slot 2 has to match the very first export.
    user.answers = {true};
    press("Auto Target");
    press("Proceed");
    dropOn(2);
    ASSERT_TRUE(device->processor.getSlot(2).isOccupied()) << user.transcript();
    for (unsigned channel = 0; channel < channels; ++channel)
        EXPECT_LT(largestDifference(loaded(2, channel), first[channel]), conversionNoise);
    // The whole transcript is compared, so the drops and designs of this test may not have raised
    // any prompt.
    EXPECT_EQ(user.transcript(), "Auto Target: Loading auto target, this will reset the current target.\n");
}

TEST_P(StaleFilters, OnlyStaleFiltersAreDesignedOnTheWayToTheDevice)
{
    int designs = 0;
    // Connected before the first design, which therefore counts as 1; the first drop makes it 2.
    const boost::signals2::scoped_connection counted =
        TonvaleDspManager::getInstance()->filtersDesigned.connect([&] { ++designs; });
    ASSERT_TRUE(test::optimize());
    window->goTo(PageKind::filterExport);
    // Baseline of all requests so far, against which the drops are measured.
    const int measuringRequests = requests;

    // As a loaded project whose filters were stored stale, and without their time correction.
    setFiltersValid(*document, false);
    for (unsigned channel = 0; channel < channels; ++channel)
        document->getChannelFilters(channel)->filters.clear();
    dropOn(0);
    EXPECT_EQ(device->processor.getSlot(0).filters.size(), channels) << user.transcript();
    EXPECT_EQ(designs, 2);
    EXPECT_EQ(requests, measuringRequests + 1);

    dropOn(1);
    EXPECT_EQ(device->processor.getSlot(1).filters.size(), channels) << user.transcript();
    // The first drop left finished filters, so the second neither designs nor asks the server.
    EXPECT_EQ(designs, 2);
    EXPECT_EQ(requests, measuringRequests + 1);
    // Exact equality holds without a tolerance, as both slots were loaded from the same finished
    // filters.
    for (unsigned channel = 0; channel < channels; ++channel)
        EXPECT_EQ(loaded(1, channel), loaded(0, channel));
    EXPECT_EQ(user.transcript(), "");
}

INSTANTIATE_TEST_SUITE_P(, StaleFilters, testing::Values(Protocol::tcp, Protocol::rpc));

// Measures two positions instead of one, so that a measurement remains when the test removes the
// first.
class UndesignableFilters : public StaleFilters
{
protected:
    UndesignableFilters() : StaleFilters(2) {}
};

TEST_P(UndesignableFilters, LeaveTheDeviceAsItWasAndTheMatrixReady)
{
    window->goTo(PageKind::filterExport);
    auto& matrix = test::widget<ExportMatrixListBox>(*window);
    for (unsigned channel = 0; channel < channels; ++channel)
        document->getChannelFilters(channel)->filters.clear();

    // The server is reached and refuses, so this drop fails during the design.
    serverFails = true;
    dropOn(0);
    EXPECT_THAT(user.transcript(), HasSubstr("Optimization failed"));
    EXPECT_FALSE(device->processor.getSlot(0).isOccupied());
    // A failed drop has to leave the matrix and the tile enabled, or the user could not try again.
    EXPECT_TRUE(matrix.isEnabled());
    EXPECT_TRUE(test::widget(*window, "projectTile").isEnabled());

    // The server works again, so the missing first measurement is all that stops this drop.
    serverFails = false;
    exchangeMeasurement(*document, 0, nullptr);
    dropOn(0);
    EXPECT_THAT(user.shown.back().text.toStdString(), HasSubstr("The first measurement (in the sweet spot"));
    EXPECT_FALSE(device->processor.getSlot(0).isOccupied());
    EXPECT_TRUE(matrix.isEnabled());
    EXPECT_FALSE(DspJobManager::getInstance()->isBusy());
}

INSTANTIATE_TEST_SUITE_P(, UndesignableFilters, testing::Values(Protocol::tcp));
