/*
 * Checks settings, application folders, features and the singleton they build on. Scoped helpers
 * and temporary folders keep changed values local to a test. The machine-wide settings are tried
 * with a file of their own, which is found through an environment variable.
 */
#include "core/ApplicationFolders.h"
#include "core/SampleRates.h"
#include "support/ScopedConfiguration.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

TEST(Settings, EveryChangeReachesTheFileAtOnce)
{
    // The file is read below without any call to save, so setting the value must have written it.
    const test::ScopedSetting lowered(settings::spectrumMaxHz, 15000.5);

    const auto file = getApplicationFolder(FolderType::Root).getChildFile("tonvale.settings");
    EXPECT_THAT(file.getFullPathName().toStdString(), testing::EndsWith("/.config/Kavri/OEM/Morvane/tonvale.settings"));
    // The blank at the end belongs to the stored name; without it, values already saved would not
    // be found.
    EXPECT_THAT(file.loadFileAsString().toStdString(),
                testing::HasSubstr(R"(<VALUE name="SpectrumDisplay_maxX_FreqHz " val="15000.5"/>)"));
}

TEST(Settings, TheMachineWideFileFillsInAndIsNeverWritten)
{
    const test::TemporaryFolder machine;
    const auto file = machine / "Kavri/OEM/Morvane/trial.settings";
    const juce::String content = R"(<PROPERTIES><VALUE name="CPU" val="3"/><VALUE name="OpenLast" val="true"/>)"
                                 R"(<VALUE name="showhelp" val="0"/></PROPERTIES>)";
    file.create();
    file.replaceWithText(content);

    // Needed only while the SettingsFile is constructed, as the reads below work after it has been
    // unset.
    setenv("XDG_CONFIG_DIRS", machine.folder.getFullPathName().toRawUTF8(), 1);
    SettingsFile trial("trial.settings");
    unsetenv("XDG_CONFIG_DIRS");

    EXPECT_EQ(settings::jobThreads.get(trial), 3);
    EXPECT_FALSE(settings::openLast.get(trial)) << "only a number is true";
    EXPECT_TRUE(settings::showHelp.get(trial)) << "keys differ by case";

    // The new value goes to the user's own file and hides the 3, which stays in the machine-wide
    // one.
    settings::jobThreads.set(5, trial);
    EXPECT_EQ(settings::jobThreads.get(trial), 5);
    EXPECT_EQ(file.loadFileAsString(), content);
}

TEST(ApplicationFolders, AreCreatedWhenAskedFor)
{
    EXPECT_TRUE(getApplicationFolder(FolderType::Wav).isDirectory());
    EXPECT_TRUE(getApplicationFolder(FolderType::Projects).getFullPathName().endsWith("/Documents/Morvane/Projects"));
    // A value outside the enumeration gives an empty file instead of some folder.
    EXPECT_EQ(getApplicationFolder(static_cast<FolderType>(9)), juce::File());
}

TEST(Features, ATestCanSupplyOtherValues)
{
    {
        // The higher limit ends with the block, and then the list stops at 96000 again.
        const test::ScopedFeatures other{features::maxSampleRate.is(192000)};
        EXPECT_EQ(getStandardSampleRates().back(), 192000u);
    }
    EXPECT_THAT(getStandardSampleRates(), testing::ElementsAre(44100, 48000, 96000));
    EXPECT_EQ(FeatureHolder::getFeature("abc", 7), juce::var(7));
}

TEST(Singleton, ForgetsAnInstanceThatTheShutDownHasDeleted)
{
    struct Manager : Kavri::Singleton<Manager>
    {
        // The instance must be registered before this call, or getInstance() would not return it
        // here.
        void onCreated() override { reachable = getInstance() == this; }
        bool reachable = false;
    };

    // With no instance to delete, this returns null and creates none.
    EXPECT_EQ(Manager::getInstance(true), nullptr);
    EXPECT_TRUE(Manager::getInstance()->reachable);
    // Deleted directly, as at shutdown; the stored pointer has to be cleared by the destructor.
    delete Manager::getInstance();
    EXPECT_EQ(Manager::getInstanceWithoutCreating(), nullptr);
}
