/*
 * Checks saving and loading of project files: the layout, a full round trip, upgrades of older
 * files, and failures of both directions. The fixture saves a filled project to a temporary file,
 * hands back the unpacked XML, and loads either that file or bytes that a test has altered.
 * Loading goes into a fresh document, which is then compared with the one that was saved. Errors
 * arrive as text, and an empty text means success.
 */
#include "FilledProject.h"

#include "core/Task.h"
#include "model/files/ProjectRepairs.h"
#include "support/ScopedConfiguration.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <fstream>

using namespace kavri;
using namespace testing;

namespace
{

struct Progress : IProgressCallback
{
    void progress(double fraction) override
    {
        // Recorded before the check, so the report that cancels is in the list too.
        fractions.push_back(fraction);
        if (fraction >= cancelAt)
            throw TaskCancelledException();
    }

    // Reports end at 1, so 2 means no cancelling.
    double cancelAt = 2;
    std::vector<double> fractions;
};

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Changes the first match only. The text must contain `from`; otherwise replace() throws
    // std::out_of_range, which exposes a pattern that no longer fits the layout.
    return text.replace(text.find(from), from.size(), to);
}

std::string bytesOf(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return {bytes.begin(), bytes.end()};
}

struct ProjectFile : Test
{
    /** Returns the archive's text. */
    std::string save()
    {
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // void.
        EXPECT_EQ(project->saveDocument(file).getErrorMessage(), "");
        juce::FileInputStream stream(file);
        return juce::GZIPDecompressorInputStream(stream).readEntireStreamAsString().toStdString();
    }

    /** Returns the error text. */
    std::string load()
    {
        // A new document each time, so nothing from an earlier load can hide a missing field.
        loaded = new KavriDocument;
        return loaded->loadDocumentWithProgress(file, &progress).getErrorMessage().toStdString();
    }

    std::string load(const std::string& bytes)
    {
        // The bytes are written as they are. Tests pass packed files as well as plain XML, and the
        // loader takes both.
        std::ofstream(file.getFullPathName().toStdString(), std::ios::binary) << bytes;
        return load();
    }

    // Must be declared before `file`, which is built from it.
    test::TemporaryFolder folder;
    juce::File file = folder / "Room.kprj";
    // Curves of 5 samples keep the text short, and the damaged texts below look for that size.
    KavriDocument::Ptr project = test::filledProject(2, 2, 5);
    KavriDocument::Ptr loaded;
    Progress progress;
};

auto saved(const KavriDocument& d)
{
    // The tuple refers to the document's own fields, so it must not outlive the document.
    // Measurements, channel data and filters are held by pointer and have overloads of their own.
    return std::tie(d.title, d.filterCreationDate, d.filterCreationTime, d.srPlay, d.srCapture, d.channels,
                    d.recChannel, d.roomType, d.customSystem, d.deletedMicIds, d.record, d.playback, d.miccalpoints,
                    d.miccalfile, d.chtargets, d.chinfomap, d.topology, d.gainDelayInFilter, d.filterSampleRates,
                    d.channelconfig);
}

auto saved(const MultiChannelMeasurement& m)
{
    const auto& c = *m.channels.at(1);
    return std::tie(m.nbrOfChannels, m.isAsync, m.Stimulus, m.waveform, c.gain, c.delay, c.sr, c.impresp, c.spectrum,
                    c.qvimpresp, c.qvspectrum);
}

auto saved(const ChannelData& d)
{
    return std::tie(d.avgImpResp, d.avgSpectrum, d.avgQVImpResp, d.avgQVSpectrum, d.gainCorrection_dB,
                    d.delayCorrection_ms, d.gainOverride_dB, d.delayOverride_ms);
}

auto saved(const ChannelFilters& c)
{
    const auto& f = *c.filters.at(96000);
    // A tuple of values, since std::tie cannot bind to the temporary texts. The filters are
    // compared as text because two equal filters still have different addresses.
    return std::tuple(c.valid, c.serverInputData, f.sr, f.timeCorrFIR, f.mixedPhaseFIR, f.minPhaseFIR,
                      f.fiirToText(f.mixedPhaseFIIR.get()), f.fiirToText(f.minPhaseFIIR.get()),
                      f.mixedPhaseFIIRImpResponse, f.mixedPhaseFIIRSpectrum);
}

TEST_F(ProjectFile, HasTheAgreedLayout)
{
    const auto text = save();
    // The file on disk is a zlib stream, not plain XML.
    EXPECT_THAT(bytesOf(file), StartsWith("\x78\xDA"));
    EXPECT_THAT(text, HasSubstr(R"(<Document class_id="0" tracking_level="1" version="4" object_id="_0">)"));
    // The waveform's single sample is stored as a count followed by Base64 text on a line of its
    // own.
    EXPECT_THAT(text, ContainsRegex("<size>1</size>\nAACAPw==\n\t*</waveform>"));
    EXPECT_THAT(text, ContainsRegex(R"(<second class_id="[0-9]+" tracking_level="1" version="0" object_id="_1">)"));
    EXPECT_THAT(text, HasSubstr("<filterSampleRates>"));

    // The order of the elements is part of the format, so a new field must not shift the existing
    // ones unnoticed.
    const auto xml = juce::parseXML(juce::String(text));
    std::string names;
    for (const auto* child : xml->getFirstChildElement()->getChildIterator())
        names += child->getTagName().toStdString() + " ";
    EXPECT_EQ(names, "title srPlay srCapture channels recChannel customSystem filterSampleRates record playback "
                     "miccalpoints miccalfile measurements chdata chfilters chtargets chinfomap roomType deletedMicIds "
                     "topology channelconfig filterCreationDate filterCreationTime gainDelayInFilter ");
}

TEST_F(ProjectFile, ComesBackEqualWithProgress)
{
    // Longer curves make the archive big enough for more than three progress reports.
    project = test::filledProject(2, 2, 1000);
    ASSERT_TRUE(project->saveDocumentWithProgress(file, &progress).wasOk());
    EXPECT_FALSE(project->modified);
    EXPECT_GT(progress.fractions.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(progress.fractions));
    EXPECT_EQ(progress.fractions.back(), 1);

    progress = {};
    ASSERT_EQ(load(), "");
    EXPECT_EQ(progress.fractions.back(), 1);
    EXPECT_FALSE(loaded->modified);
    EXPECT_TRUE(saved(*loaded) == saved(*project));
    EXPECT_TRUE(saved(*loaded->measurements.at(1)) == saved(*project->measurements.at(1)));
    EXPECT_TRUE(saved(*loaded->chdata.at(1)) == saved(*project->chdata.at(1)));
    EXPECT_TRUE(saved(*loaded->chfilters.at(1)) == saved(*project->chfilters.at(1)));
}

TEST_F(ProjectFile, KeepsOddNumbersAndAbsentChannels)
{
    project->chdata[0]->gainCorrection_dB = -NAN;
    // Too small for a normal float, so it tests that denormal values are written and read exactly.
    project->chdata[0]->gainOverride_dB = 1e-42f;
    project->measurements[0]->Stimulus.end = -INFINITY;
    project->measurements[0]->channels[0].reset();

    ASSERT_EQ(load(save()), "");
    // NaN differs from itself, so equality cannot be used here.
    EXPECT_TRUE(std::isnan(loaded->chdata[0]->gainCorrection_dB));
    EXPECT_EQ(loaded->chdata[0]->gainOverride_dB, 1e-42f);
    EXPECT_EQ(loaded->measurements[0]->Stimulus.end, -INFINITY);
    // An absent channel comes back as an entry with a null pointer; the key itself is not lost.
    EXPECT_THAT(loaded->measurements[0]->channels, ElementsAre(Pair(0, IsNull()), Pair(1, NotNull())));
}

TEST_F(ProjectFile, UpgradesAndRepairsOldVersions)
{
    const std::string oldest =
#include "OldestProject.inc"
        ;

    // At this resolution a spectrum of 44.1 kHz has 5 values.
    const test::ScopedSetting resolution(settings::spectrumResolutionHz, 5400);
    ASSERT_EQ(load(oldest), "");
    EXPECT_EQ(loaded->srPlay, 44100u);
    // An upgraded document no longer matches its file, so it counts as modified, unlike a file of
    // the current version.
    EXPECT_TRUE(loaded->modified);
    EXPECT_EQ(loaded->getTopologyValue("FIIR", 44100, "NbrOfFIRTaps", 0), 920);
    EXPECT_EQ(loaded->getTopologyValue("FIIR", 48000, "NbrOfIIRSections", 0), 30);
    EXPECT_EQ(loaded->measurements[3]->Stimulus.totalNbrOfSweeps, 2u);
    EXPECT_THAT(loaded->measurements[3]->channels[0]->impresp, ElementsAre(1.0f));
    EXPECT_FALSE(loaded->chfilters[0]->valid);
    // The entry for 48000 remains, as at() would throw without it; only its filter is gone.
    EXPECT_FALSE(loaded->chfilters[0]->filters.at(48000)->mixedPhaseFIIR);
    EXPECT_EQ(loaded->chtargets[0].tilt_per_oct, -0.5f);
    EXPECT_EQ(loaded->chinfomap[0].name, "First");
}

TEST_F(ProjectFile, ResetsTheTiltOfVersionOneTargetsAndOrdersGroups)
{
    project->channelconfig.groups = {{0, {3}}, {1, {1}}, {2, {}}, {5, {2}}};
    auto text = save();
    // Other elements carry versions too, so the search starts at the targets. The replaced text is
    // 11 characters long.
    text.replace(text.find("version=\"2\"", text.find("<chtargets")), 11, "version=\"1\"");

    ASSERT_EQ(load(text), "");
    // No target of the filled project has a tilt of -0.5, so the value must come from loading.
    const auto& target = loaded->chtargets[0];
    EXPECT_EQ(std::tuple(target.tilt_per_oct, target.specEndMode, target.type_LP, target.type_HP),
              std::tuple(-0.5f, 0, 0, 5));
    // The empty group disappears, and the others are sorted by channel and numbered from 0:
    // channels 3, 1 and 2 in groups 0, 1 and 5 become 1, 2 and 3 in groups 0, 1 and 2.
    EXPECT_EQ(loaded->channelconfig.groups, (ChannelGroups{{0, {1}}, {1, {2}}, {2, {3}}}));

    // Both of these must stay as they are: the first has a group of two channels, although 3 comes
    // before 2, and the second is already in order, although its numbers have a gap.
    for (const auto& kept : {ChannelGroups{{0, {0, 1}}, {1, {3}}, {2, {2}}}, ChannelGroups{{0, {0}}, {7, {2}}}})
    {
        auto groups = kept;
        repairGroupOrder(groups);
        EXPECT_EQ(groups, kept);
    }
}

TEST_F(ProjectFile, AFailedSaveChangesNothing)
{
    save();
    const auto before = bytesOf(file);
    project = test::filledProject(2, 2, 1000);
    const auto expectFailure = [&](const juce::Result& result, const std::string& text)
    {
        EXPECT_THAT(result.getErrorMessage().toStdString(), StartsWith(text));
        EXPECT_TRUE(project->modified);
        EXPECT_EQ(bytesOf(file), before);
        // One file means that no temporary file is left behind. Directories are not counted.
        EXPECT_EQ(folder.folder.getNumberOfChildFiles(juce::File::findFiles), 1);
    };

    // Cancelling at the last report still keeps the old file, so the replacement has to come after
    // that report.
    for (const auto fraction : {0.3, 1.0})
    {
        progress.cancelAt = fraction;
        expectFailure(project->saveDocumentWithProgress(file, &progress), "Save error : Saving was cancelled");
    }

    const test::TemporaryFolder elsewhere;
    // Same arguments and seed as the project under test, so its size is the size that a complete
    // save needs. It goes to another folder to keep the file count at 1.
    test::filledProject(2, 2, 1000)->saveDocument(elsewhere / "Whole.kprj");
    const auto wholeSize = static_cast<rlim_t>((elsewhere / "Whole.kprj").getSize());
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The limits stop writing near the start, halfway, and one byte before the end, where the
    // error is easiest to miss.
    for (const auto limit : {rlim_t{100}, wholeSize / 2, wholeSize - 1})
    {
        // Only the soft limit is lowered. An ordinary process could not raise the hard limit
        // again.
        const rlimit tight{limit, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        const auto result = project->saveDocument(file);
        // Restored before any check runs, so that the test's own output is not limited.
        setrlimit(RLIMIT_FSIZE, &usual);
        expectFailure(result, "Save error : ");
    }

    (folder / "Folder.kprj").createDirectory();
    expectFailure(project->saveDocument(folder / "Folder.kprj"), "Save error : ");
    expectFailure(project->saveDocument(folder / "missing/Room.kprj"), "File not found : '");
}

TEST_F(ProjectFile, AFailedLoadSaysWhy)
{
    EXPECT_EQ(load(), "File not found : '" + file.getFullPathName().toStdString() + "'");

    const auto text = save();
    // Each pair damages one thing. The size 1073741825 is 2^30 + 1, which times 4 bytes wraps to 4
    // in 32 bits, and 4000000000 channels still fit an unsigned 32-bit number, so parsing alone
    // does not stop them.
    const std::pair<std::string, std::string> damages[] = {{"\"serialization::archive\"", "\"serialization::other\""},
                                                           {"<count>3<", "<count>99999999999999<"},
                                                           {"<size>5<", "<size>1073741825<"},
                                                           {"<channels>2<", "<channels>4000000000<"},
                                                           {"object_id=\"_2\"", "object_id_reference=\"_1\""},
                                                           {"</tilt_per_oct>", "e</tilt_per_oct>"},
                                                           {"AACAPw==", "AA*APw=="},
                                                           {"</title>", "</" + std::string(100'000, 't') + ">"},
                                                           {"</boost_serialization>\n", "</boost_ser"},
                                                           {text, ""}};
    // The message is cut to 40 characters because one replacement is over 100,000 long.
    for (const auto& [from, to] : damages)
        EXPECT_THAT(load(replaced(text, from, to)), StartsWith("Load error : ")) << to.substr(0, 40);

    progress.cancelAt = 0;
    EXPECT_EQ(load(text), "Load error : Loading was cancelled");
}

TEST_F(ProjectFile, SurvivesCutsAndFlippedBytes)
{
    const auto text = save();
    juce::Random random(2);
    // Both texts are copied before the first round, since load() overwrites the file.
    for (const auto& whole : {bytesOf(file), text})
    {
        for (int round = 0; round < 600; ++round)
        {
            auto damaged = whole;
            const auto at = static_cast<std::size_t>(random.nextInt(static_cast<int>(whole.size())));
            // Every fourth round cuts the data, possibly to nothing; the others flip a single bit.
            // A flip may leave a readable project, so success is allowed too, but a crash or an
            // escaping exception is not. The fixed seed repeats the same damage in each run.
            if (round % 4 == 0)
                damaged.resize(at);
            else
                damaged[at] ^= static_cast<char>(1 << random.nextInt(8));
            EXPECT_THAT(load(damaged), AnyOf("", StartsWith("Load error : ")));
        }
    }
}

} // namespace
