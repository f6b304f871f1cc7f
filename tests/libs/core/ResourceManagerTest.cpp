/*
 * Checks that the built-in images can be found, that shipped files are restored at a start, and
 * that texts and the system language resolve. The resource tests share the one ResourceManager
 * instance.
 */
#include "core/ResourceManager.h"
#include "core/ApplicationFolders.h"
#include "core/Language.h"
#include "support/ScopedConfiguration.h"

#include <gmock/gmock.h>

TEST(Resources, EveryImageExists)
{
    for (const auto& [id, name] : getImageFiles())
        EXPECT_TRUE(getImage(id).isValid()) << name;

    auto& resources = *ResourceManager::getInstance();
    // Images are equal only if they share their pixel data, so both lookups must return the same
    // one.
    EXPECT_EQ(resources.getImage(46), resources.getImage("assets/img/back.png"));
    EXPECT_TRUE(resources.getImage("assets/img/back_png").isValid());
    EXPECT_FALSE(resources.getImage("assets/img/Back.png").isValid());
    EXPECT_FALSE(resources.getImage(141).isValid());
}

TEST(Resources, FilesAreWrittenAnewAtEveryStart)
{
    // Creates the instance if needed, so that the shipped file exists before it is edited.
    ResourceManager::getInstance();
    const auto target = getApplicationFolder(FolderType::Projects).getChildFile("Zellur_default_curve.txt");
    const auto shipped = target.loadFileAsString();
    ASSERT_TRUE(shipped.isNotEmpty());
    target.appendText("edited");

    // Passing true deletes the instance, and the next call creates another, as a restart would.
    ResourceManager::getInstance(true);
    ResourceManager::getInstance();
    EXPECT_EQ(target.loadFileAsString(), shipped);
    EXPECT_EQ(getApplicationFolder(FolderType::MicCalFiles).getNumberOfChildFiles(juce::File::findFiles), 2);
}

TEST(Language, FallsBackToEnglishAndIgnoresTheCaseOfKeys)
{
    const test::ScopedSetting german(settings::language, "de_DE");
    installLanguageTable();
    EXPECT_EQ(juce::translate("rectoimpjob"), "Processing captured data");

    // LC_ALL overrides the other locale variables; the encoding after the dot is cut off.
    setenv("LC_ALL", "sv_SE.UTF-8", 1);
    EXPECT_EQ(getSystemLanguageTag(), "sv_SE");
    unsetenv("LC_ALL");
}
