/*
 * Drags filter sets on the export page and checks what a virtual device then holds. Each test
 * calls open(), which measures a project, plugs the device in, designs the filters and shows the
 * page, in that order. From there a drop on the matrix loads a slot, a drop on the trash can
 * empties one, and faults injected into the device make single steps fail. The window is declared
 * last in the fixture, so it goes before the device and the document that it shows.
 */
#include "view/pages/export/ExportPage.h"
#include "fixtures/NetworkedDevice.h"
#include "fixtures/Projects.h"
#include "support/MessageLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/WorkflowWindow.h"
#include "view/pages/export/ExportMatrixListBox.h"

#include <gmock/gmock.h>

using namespace virtual_device;
using testing::HasSubstr;
using testing::Key;

namespace
{

class ExportPanel : public testing::TestWithParam<Protocol>
{
protected:
    // A fatal failure in here ends this function but not the test, hence the
    // ASSERT_NO_FATAL_FAILURE around the calls.
    void open(unsigned outputs, unsigned channels)
    {
        document = test::measuredProject(channels, 1, {44100, 48000, 96000});
        ASSERT_NO_FATAL_FAILURE(plugIn(outputs));
        document->readDeviceTopology("device", *AudioManager::getInstance()->getCurrentDevice().device);
        ASSERT_TRUE(test::optimize());
        showPage();
    }

    // Replaces any earlier device. The new one does not announce itself, so it must be looked for
    // before it can be selected.
    void plugIn(unsigned outputs)
    {
        device.emplace(Options{.protocol = GetParam(), .outputs = outputs, .announced = false});
        AudioManager::getInstance()->rescanDevices();
        ASSERT_TRUE(AudioManager::getInstance()->selectDevice(0));
    }

    void showPage()
    {
        window.emplace(std::vector{test::emptyPage(PageKind::setup), factoryOf<ExportPage>()});
        test::deliverMessages();
        window->goTo(PageKind::filterExport);
    }

    ExportMatrixListBox& matrix() { return test::widget<ExportMatrixListBox>(*window); }

    // Slot 0 is in column 2. A slot is a single table cell in row 0, with the channels as stripes
    // inside it, so the row is turned into a vertical offset: row 3 lies at 3 * stripeHeight + 25.
    test::Spot cell(int slot, int row)
    {
        return {matrix(),
                matrix().getCellPosition(slot + 2, 0, true).getTopLeft().translated(50, row * stripeHeight + 25)};
    }

    void drag(juce::Component& from, const test::Spot& to, juce::ModifierKeys keys = {})
    {
        test::drag(from, to, keys);
        test::waitForJobs();

        // The dragged picture lingers for a moment, and no new drag starts before it has gone.
        const auto* container = juce::DragAndDropContainer::findParentDragContainerFor(&matrix());
        EXPECT_TRUE(test::runUntil([&] { return !container->isDragAndDropActive(); }));
    }

    juce::Component& project() { return test::widget(*window, "projectTile"); }

    test::ScriptedPrompts user;
    kavri::KavriDocument::Ptr document;
    std::optional<test::NetworkedDevice> device;
    std::optional<test::WorkflowWindow> window;
};

} // namespace

TEST_P(ExportPanel, ADragLoadsASlotAndTheTrashCanEmptiesIt)
{
    ASSERT_NO_FATAL_FAILURE(open(2, 2));
    drag(project(), cell(2, 0));
    test::saveScreenshot(*window, "export_2");
    ASSERT_EQ(user.transcript(), "");
    EXPECT_EQ(device->processor.getActiveSlot(), 2u);

    const auto loaded = device->processor.getSlot(2).filters.at(1).responses.at(test::roomRate);
    const auto& designed = document->getChannelFilters(1)->getFilters(test::roomRate).mixedPhaseFIIRImpResponse;
    EXPECT_THAT(std::span(loaded).first(2000),
                testing::Pointwise(testing::FloatNear(1e-4f), std::span(designed).first(2000)));

    // The slot still holds the same channels, so the same drop is now refused.
    drag(project(), cell(2, 0));
    EXPECT_THAT(user.transcript(), HasSubstr("Export failed: Filter channels overlap existing filters"));

    user.answers = {false, true};
    // The first answer declines and the slot stays occupied; the second agrees and empties it. The
    // prompt counts slots from one, so slot 2 appears as "Slot 3".
    for (const bool occupied : {true, false})
    {
        drag(test::widget<ExportFilterComponent>(*window), test::widget(*window, "trashCan"));
        EXPECT_THAT(user.shown.back().text.toStdString(), HasSubstr("'KavriProject_1' from Slot 3 ?"));
        EXPECT_EQ(device->processor.getSlot(2).isOccupied(), occupied);
    }
    EXPECT_TRUE(test::findWidgets<ExportFilterSetComponent>(*window).empty());

    // The header counts columns from zero, where 2 is slot 1, unlike the column numbers used in
    // cell().
    test::click({matrix().getHeader(), matrix().getHeader().getColumnPosition(2).getCentre()});
    EXPECT_EQ(device->processor.getActiveSlot(), 1u);

    const bool filtering = device->processor.isFiltering();
    test::click(window->button("OnOffButtonComponent"));
    // The device switches some time after the click, so its state is polled.
    EXPECT_TRUE(test::runUntil([&] { return device->processor.isFiltering() != filtering; }));
}

TEST_P(ExportPanel, AFailureIsAWarningAndTheExportCanBeRepeated)
{
    ASSERT_NO_FATAL_FAILURE(open(8, 8));
    device->faults.inject(Step::loadChannel, Fault::refuse);
    drag(project(), cell(0, 0));
    EXPECT_THAT(user.transcript(), HasSubstr("Export failed"));

    // The fault has to be lifted before the same drop can succeed.
    device->faults.clear();
    drag(project(), cell(0, 0));
    test::saveScreenshot(*window, "export_8");
    EXPECT_EQ(device->processor.getSlot(0).filters.size(), 8u) << user.transcript();

    device->faults.inject(Step::discard, Fault::refuse);
    user.answers = {true};
    drag(test::widget<ExportFilterComponent>(*window), test::widget(*window, "trashCan"));
    EXPECT_EQ(user.shown.back().title, "Remove filter failed");
    // The set is still there and fully opaque, as the device kept the filter.
    EXPECT_EQ(test::widget<ExportFilterSetComponent>(*window).getAlpha(), 1);
}

TEST_P(ExportPanel, ADeviceLostInMidExportIsAWarning)
{
    ASSERT_NO_FATAL_FAILURE(open(2, 2));
    device->faults.inject(Step::loadData, Fault::disconnect, 1, 1);
    drag(project(), cell(0, 0));
    EXPECT_THAT(user.transcript(), HasSubstr("Export failed"));

    // The page has to go before the device it shows is replaced. The document keeps its finished
    // filters, so a new device and page are enough to export again.
    window.reset();
    plugIn(2);
    showPage();
    drag(project(), cell(1, 0));
    EXPECT_EQ(device->processor.getSlot(1).filters.size(), 2u) << user.transcript();
}

INSTANTIATE_TEST_SUITE_P(, ExportPanel, testing::Values(Protocol::tcp, Protocol::rpc));

using ShiftedExport = ExportPanel;

// The suite's name is an alias of the fixture, which gives these tests a parameter list of their
// own.
TEST_P(ShiftedExport, LandsOnTheStripeUnderThePointerIfItFits)
{
    ASSERT_NO_FATAL_FAILURE(open(4, 2));
    // Two channels from row 3 would need rows 3 and 4, but four outputs end at row 3. From row 2
    // they take 2 and 3.
    drag(project(), cell(0, 3), juce::ModifierKeys::shiftModifier);
    EXPECT_THAT(user.transcript(), HasSubstr("do not fit"));
    EXPECT_FALSE(device->processor.getSlot(0).isOccupied());

    drag(project(), cell(0, 2), juce::ModifierKeys::shiftModifier);
    EXPECT_THAT(device->processor.getSlot(0).filters, testing::ElementsAre(Key(2), Key(3))) << user.transcript();
}

// An endpoint's cells take the filters by their position in the set.
INSTANTIATE_TEST_SUITE_P(, ShiftedExport, testing::Values(Protocol::tcp));
