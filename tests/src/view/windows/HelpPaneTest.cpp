/*
 * Checks that the help pane remembers whether it is open, shows the document of the current page
 * and gets a correctly escaped file address.
 */
#include "support/WorkflowWindow.h"
#include "view/windows/FileAddress.h"

#include <gmock/gmock.h>

using namespace test;

TEST(HelpPane, AClickClosesItAndItStaysClosedAfterARestart)
{
    // Each call builds a new area, which stands for a restart, and only the stored setting links
    // the calls. The page is 780 wide beside the open pane and 1067 when it is closed.
    const auto pageWidthAtStartAndAfterAClick = []
    {
        ContentAndHelpComponent area;
        showOnScreen(area, 1080, 600);
        const int atStart = area.contentWindow.getWidth();
        auto& bar = widget<ContentAndHelpBar>(area);
        drag(bar, {area, {500, 300}});
        return std::pair(atStart, area.contentWindow.getWidth());
    };

    // Without a stored choice the pane starts open.
    settings::showHelp.remove();
    EXPECT_EQ(pageWidthAtStartAndAfterAClick(), std::pair(780, 1067));
    EXPECT_EQ(pageWidthAtStartAndAfterAClick(), std::pair(1067, 780));
}

TEST(HelpPane, FollowsThePage)
{
    WorkflowWindow window({emptyPage(PageKind::setup), emptyPage(PageKind::measurements, "Measurements")});
    click(window.button("Proceed"));
    EXPECT_THAT(widget<InfoWindow>(window).getLocation().toStdString(),
                testing::EndsWith("/HTML/MeasurementsPageHelpText_EN.html"));
}

TEST(HelpPane, EscapesTheWholePath)
{
    // Slashes stay as separators, while a percent sign in the name is escaped itself, so "%2F"
    // becomes "%252F".
    EXPECT_EQ(fileAddress(juce::File(juce::String::fromUTF8("/home/\xc3\xa5 #1/100%2F?/help.html"))),
              "file:///home/%C3%A5%20%231/100%252F%3F/help.html");
}
