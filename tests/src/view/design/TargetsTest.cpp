/*
 * Saves and loads target files through the page's buttons and checks which channels become stale.
 * Rows choose the group that a load applies to.
 */
#include "DesignFixture.h"
#include "model/files/TargetFile.h"

using Channels = std::vector<unsigned>;

namespace
{
// Writes the target to a file and queues that file as the answer to the prompt that Load Target
// opens.
void loadTarget(DesignFixture& page, const kavritoolbox::targetParamS& target)
{
    const auto file = page.folder / "target.txt";
    writeTargetFile(file, target);
    page.prompts.files.push_back(file);
    page.press("Load Target");
}
} // namespace

TEST(Targets, AFileSavedLoadedAndSavedAgainIsTheSame)
{
    DesignFixture page(3);
    const auto first = page.folder / "first.txt", second = page.folder / "second.txt";

    page.prompts.files = {first, first, second};
    page.press("Save Target");
    // Moves to another group, so the second save writes what was loaded there.
    test::click(page.row(2));
    page.press("Load Target");
    page.press("Save Target");

    EXPECT_GT(first.getSize(), 0);
    EXPECT_EQ(first.loadFileAsString(), second.loadFileAsString());
}

TEST(Targets, OnlyATargetThatDiffersMakesTheGroupsFiltersStale)
{
    DesignFixture page(3);
    const auto document = kavri::currentDocument();
    auto target = document->chtargets.at(0);
    const auto load = [&]
    {
        setFiltersValid(*document, true);
        loadTarget(page, target);
        return page.staleChannels();
    };

    // Brings the document to what the file yields; only then can an identical load change nothing.
    load();
    EXPECT_EQ(load(), Channels{});

    target.highLimitHz -= 100;
    EXPECT_EQ(load(), (Channels{0, 1}));

    target.HPSlopeOn = !target.HPSlopeOn;
    EXPECT_EQ(load(), (Channels{0, 1}));
    EXPECT_EQ(document->chtargets.at(1).HPSlopeOn, target.HPSlopeOn);

    const auto before = document->chtargets;
    target.lowLimitHz = 10;
    // Both points lie too low to survive trimming, so the load is refused and the document keeps
    // its targets.
    target.tgtBreakPoints = {{11, 0}, {12, 0}};
    EXPECT_EQ(load(), Channels{});
    EXPECT_EQ(page.prompts.shown.back().title, "Target not applied");
    EXPECT_TRUE(document->chtargets == before);
}
