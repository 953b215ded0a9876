/*
 * Checks the sample files that InstallSampleSet puts into an app folder, then uses them as real
 * input for WriteWristapp with a patch. The first tests read the installed code file back and
 * check the markers, the record layout, the glyphs and that two installs give equal bytes. The
 * later ones vary how the wristapp to patch is named and where it stands: the app folder's own
 * code file, a symbolic or hard link to it, or a file in another folder. They compare the outcome
 * with the bytes that ended up on disk, because a write must replace all its files or none.
 */
#include "TemplateFixture.h"
#include "core/TempFolder.h"
#include "core/Unwritable.h"
#include "tools/SampleGlyphs.h"
#include "tools/SampleSet.h"
#include "wristapp/FileIo.h"
#include "wristapp/Detection.h"
#include "wristapp/FindMarker.h"
#include "wristapp/Generation.h"
#include "wristapp/WristappFile.h"
#include "wristapp/WriteFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

const std::string kParameterName = kalivo::kParameterFileName;
const std::string kCodeName = kalivo::kCodeFileName;
// Ends with a slash so that a file name can be appended to give a path relative to the app folder.
const std::string kTemplates = std::string(kalivo::kTemplateFolder) + '/';

// How often the text stands in the bytes, overlapping occurrences too.
[[nodiscard]] int Occurrences(const TBytes& bytes, std::string_view text)
{
    int count = 0;
    for (auto at = bytes.begin();; ++at) {
        at = std::search(at, bytes.end(), text.begin(), text.end());
        if (at == bytes.end())
            return count;
        // The loop then moves on by one byte, not by the length of the text, so "aa" counts twice
        // in "aaa". The return above keeps the iterator from moving past the end.
        ++count;
    }
}

// Compares every pair once and each pattern with an empty one of its own size, so patterns of
// different sizes can share a collection.
template <typename Patterns>
[[nodiscard]] bool AllDistinctAndDrawn(const Patterns& patterns)
{
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        kalivo::TLcdMatrix blank(patterns[i].Columns(), patterns[i].Rows());
        if (patterns[i] == blank)
            return false;
        for (std::size_t j = i + 1; j < patterns.size(); ++j)
            if (patterns[i] == patterns[j])
                return false;
    }
    return true;
}

template <typename Case>
[[nodiscard]] std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.Name;
}

TEST(SampleSet, InstalledWristappReadsBack)
{
    const TTempFolder dir;
    kalivo::InstallSampleSet(dir.Path());
    const fs::path code = dir.File(kCodeName);

    // A file that cannot be read becomes an empty byte list, so the failure shows as a wrong
    // outcome and not as access to an empty optional.
    EXPECT_EQ(kalivo::DetectWristapp(kalivo::ReadWristappFile(code).value_or(TBytes()), kalivo::PathText(code)).Outcome, kalivo::TDetectionOutcome::Accepted);
    const kalivo::TWristappContents contents = kalivo::ReadWristapp(code);
    EXPECT_TRUE(contents.Days && *contents.Days == kalivo::SampleDays());
    EXPECT_TRUE(contents.Digits && *contents.Digits == kalivo::SampleDigits());
    // Stops the test here when there are no letters, since the next line dereferences them.
    ASSERT_TRUE(contents.Letters);
    EXPECT_EQ(*contents.Letters, (kalivo::LetterCodes{14, 33}));
    const int version = kalivo::FindMarker(kalivo::ReadFileBytes(code), kalivo::kMarkerVersion);
    // Looks at the byte six past the position that FindMarker returns. at() throws if that lies
    // outside the file, which fails the test instead of reading past the end.
    EXPECT_EQ(ReadBytes(code).at(static_cast<std::size_t>(version + 6)), 10);
}

struct TFileCase {
    const char* Name;
    std::string File; // relative to the app folder
};

class MarkersStandOnce : public testing::TestWithParam<TFileCase> {};

// Covers both the template and the code file generated from it, since choosing and moving records
// gives the second file bytes of its own around the markers.
TEST_P(MarkersStandOnce, InTheFile)
{
    const TTempFolder dir;
    kalivo::InstallSampleSet(dir.Path());
    const TBytes bytes = ReadBytes(dir.File(GetParam().File));

    for (const std::string_view marker :
         {kalivo::kMarkerDays, kalivo::kMarkerDigits, kalivo::kMarkerLetters, kalivo::kMarkerVersion})
        EXPECT_EQ(Occurrences(bytes, marker), 1) << marker;
    // No filler or block byte may start a fifth, stray marker.
    EXPECT_EQ(Occurrences(bytes, "KV10"), 4);
}

INSTANTIATE_TEST_SUITE_P(SampleSet, MarkersStandOnce,
                         testing::Values(TFileCase{"CodeTemplate", kTemplates + kCodeName},
                                         TFileCase{"InstalledCodeFile", kCodeName}),
                         CaseName<TFileCase>);

// Checks the sample template against the layout that generated files have: sizes in the first two
// words, the record count at offset 5, addresses counted from byte 7 and zeros up to a multiple of
// 64.
TEST(SampleSet, TemplateLayout)
{
    const TBytes code = kalivo::SampleCodeTemplate();
    const int databaseSize = U16(code, 2);
    EXPECT_EQ(U16(code, 0), static_cast<int>(code.size()));
    EXPECT_EQ(static_cast<int>(code.size()), RoundUp64(databaseSize));
    EXPECT_EQ(code.at(4), 2);
    EXPECT_EQ(U16(code, 5), kRecords);
    // std::min keeps the unsigned subtraction from wrapping to a huge length if the database size
    // were ever larger than the file.
    EXPECT_EQ(Slice(code, databaseSize), TBytes(code.size() - std::min(code.size(), std::size_t(databaseSize)), 0));

    // A set drops duplicates, so it reaches kRecords entries only if all sizes differ. Distinct
    // sizes make a mixed-up record visible in the addresses that follow it.
    std::set<int> sizes;
    // Records must follow the address table without gaps. Each size is read from the record's own
    // first word and leads to the next expected address.
    int expectedAddress = 2 * kRecords;
    for (int k = 0; k < kRecords; ++k) {
        EXPECT_EQ(U16(code, 7 + 2 * k), expectedAddress);
        const int size = U16(code, 7 + expectedAddress);
        sizes.insert(size);
        expectedAddress += size;
    }
    EXPECT_EQ(static_cast<int>(sizes.size()), kRecords);
    EXPECT_EQ(expectedAddress + 7, databaseSize);

    const TBytes parameters = kalivo::SampleParameterTemplate();
    ASSERT_EQ(parameters.size(), 28u);
    // The parameter template already carries the allocation size of the code template at offset 9,
    // where a generated parameter file has it too.
    EXPECT_EQ(U16(parameters, 9), static_cast<int>(code.size()));
}

TEST(SampleSet, GlyphsAreDistinct)
{
    EXPECT_TRUE(AllDistinctAndDrawn(kalivo::SampleDays()));
    EXPECT_TRUE(AllDistinctAndDrawn(kalivo::SampleDigits()));
}

// Installs into two separate folders and compares both templates and both generated files, so a
// path, a time or uninitialised memory in the output would show.
TEST(SampleSet, OutputIsDeterministic)
{
    const TTempFolder first;
    const TTempFolder second;
    kalivo::InstallSampleSet(first.Path());
    kalivo::InstallSampleSet(second.Path());

    for (const std::string& file : {kParameterName, kCodeName, kTemplates + kParameterName, kTemplates + kCodeName})
        EXPECT_EQ(ReadBytes(second.File(file)), ReadBytes(first.File(file))) << file;
}

// Link tells whether the name is first created as a symbolic link to the code file; otherwise it
// is just another spelling of its path.
struct TNameCase {
    const char* Name;
    std::string Wristapp; // relative to the app folder
    bool Link;
};

class WritePatchesTheNewCodeFile : public testing::TestWithParam<TNameCase> {};

TEST_P(WritePatchesTheNewCodeFile, ByAnyName)
{
    const TNameCase& c = GetParam();
    const TTempFolder dir;
    kalivo::InstallSampleSet(dir.Path());
    const fs::path wristapp = dir.File(c.Wristapp);
    if (c.Link) {
        std::error_code error;
        // The overload with an error code does not throw, so a system that refuses symbolic links
        // skips the case and does not fail it.
        fs::create_symlink(dir.File(kCodeName), wristapp, error);
        if (error)
            GTEST_SKIP() << "this system lets the test's user make no symbolic link (Windows without the "
                            "right to): "
                         << error.message();
    }
    // One dot on otherwise blank days differs from the sample's days, so reading it back proves
    // that the patch arrived.
    kalivo::DayPatterns days = kalivo::BlankDays();
    days[3].SetDot(4, 2, true);
    kalivo::TWristappPatch patch;
    patch.Days = days;

    std::vector<std::string> lines;
    const auto outcome = kalivo::WriteWristapp(dir.Path(), {5, 2}, wristapp, patch,
                                               [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(outcome, kalivo::TWriteOutcome::Done);
    // Patched once, in the regenerated file, which without the big time watch keeps only the days
    // and the count of the patched blocks.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find(":-)") != std::string::npos; }),
              2);
    const kalivo::TWristappContents contents = kalivo::ReadWristapp(dir.File(kCodeName));
    EXPECT_TRUE(contents.Days && *contents.Days == days);
    // A link must still be a link afterwards; replacing it with a regular file would leave two
    // separate files.
    EXPECT_EQ(fs::is_symlink(wristapp), c.Link);
}

INSTANTIATE_TEST_SUITE_P(SampleSet, WritePatchesTheNewCodeFile,
                         testing::Values(TNameCase{"ItsOwnName", kCodeName, false},
                                         TNameCase{"ThroughADotFolder", "./" + kCodeName, false},
                                         TNameCase{"ThroughASymbolicLink", "link.bin", true}),
                         CaseName<TNameCase>);

// A wristapp elsewhere that is another name of the app folder's code file is read and patched
// as any wristapp, though the new code file takes the other name from it first, and each name
// ends with a file of its own.
TEST(SampleSet, WritePatchesAWristappThatIsAHardLinkOfTheCodeFile)
{
    const TTempFolder dir;
    kalivo::InstallSampleSet(dir.Path());
    fs::create_directory(dir.File("watch"));
    const fs::path wristapp = dir.File("watch") / kCodeName;
    std::error_code error;
    fs::create_hard_link(dir.File(kCodeName), wristapp, error);
    if (error)
        GTEST_SKIP() << "this file system has no hard links: " << error.message();
    // Taken before the write, because both names still share one file here and its size is needed
    // later.
    const TBytes before = ReadBytes(wristapp);
    kalivo::TWristappPatch patch;
    patch.Days = kalivo::BlankDays();
    patch.Days->front().SetDot(5, 1, true);
    std::vector<std::string> lines;

    EXPECT_EQ(kalivo::WriteWristapp(dir.Path(), {4, 1}, wristapp, patch,
                                    [&](const std::string& line) { lines.push_back(line); }),
              kalivo::TWriteOutcome::Done);
    const kalivo::TWristappContents patched = kalivo::ReadWristapp(wristapp);
    EXPECT_TRUE(patched.Days && *patched.Days == *patch.Days);
    // The wristapp keeps its own records and is patched without changing its length, while the
    // code file is generated anew for watches 4 and 1. That is why the two must differ.
    EXPECT_EQ(ReadBytes(wristapp).size(), before.size());
    EXPECT_NE(ReadBytes(dir.File(kCodeName)), ReadBytes(wristapp));
    // Both names were replaced, so no name keeps the old bytes, and no line says one does.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("names of a file") != std::string::npos; }),
              0);
}

// Where Write's wristapp stands, and what it is, when Write patches it.
enum class TWristappPlace { NoneFound, Installed, Gone, HoldingNoBlock, InAClosedFolder };

// One place for the wristapp with the result that WriteWristapp must give for it.
struct TPlaceCase {
    const char* Name;
    TWristappPlace Place;
    std::optional<kalivo::TWriteOutcome> Outcome; // nullopt: refused, every file as it was
};

class WriteTellsWhetherTheWristappWasPatched : public testing::TestWithParam<TPlaceCase> {};

TEST_P(WriteTellsWhetherTheWristappWasPatched, ByItsOutcome)
{
    const TWristappPlace place = GetParam().Place;
    const std::optional<kalivo::TWriteOutcome> outcome = GetParam().Outcome;
    const TTempFolder app;
    const TTempFolder elsewhere;
    kalivo::InstallSampleSet(app.Path());
    const fs::path wristapp = elsewhere.File(kCodeName);
    // Only the version marker, without even the count byte after it.
    const TBytes before = place == TWristappPlace::HoldingNoBlock ? TBytes(20, 1) + Text("KV10D\x02\x02")
                                                                  : ReadBytes(app.File(kCodeName));
    // For Gone the path is still passed on but nothing stands there, as if the file had been
    // deleted after it was found.
    if (place != TWristappPlace::Gone)
        WriteBytes(wristapp, before);
    // Filled after the wristapp is written, since the folder takes no new file from then on. It is
    // declared after the folder, so it is destroyed first, before the folder itself is cleaned up.
    std::optional<TUnwritable> closed;
    if (place == TWristappPlace::InAClosedFolder) {
        closed.emplace(elsewhere.Path());
        if (!closed->Holds())
            GTEST_SKIP() << "this file system lets the test's user write into any folder";
    }
    kalivo::TWristappPatch patch;
    patch.Days = kalivo::BlankDays();

    const std::optional<fs::path> given = place == TWristappPlace::NoneFound ? std::nullopt : std::optional(wristapp);
    const TBytes parametersBefore = ReadBytes(app.File(kalivo::kParameterFileName));
    // Stays empty when NoNewFileError is thrown, which matches the nullopt of a refused case. Any
    // other exception escapes and fails the test.
    std::optional<kalivo::TWriteOutcome> written;
    try {
        written = kalivo::WriteWristapp(app.Path(), {3}, given, patch, [](const std::string&) {});
    } catch (const kalivo::NoNewFileError&) {
    }
    EXPECT_EQ(written, outcome);
    // All files or none: a wristapp that cannot be replaced keeps the pair as it was.
    EXPECT_EQ(ReadBytes(app.File(kalivo::kParameterFileName)) == parametersBefore, !outcome);
    if (place == TWristappPlace::Gone) {
        EXPECT_FALSE(fs::exists(wristapp));
    } else {
        // The wristapp's bytes may change only with the outcome Done. With NoneFound the file
        // exists but is not passed on, so it must stay as it was.
        EXPECT_EQ(ReadBytes(wristapp) == before, outcome != kalivo::TWriteOutcome::Done);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SampleSet, WriteTellsWhetherTheWristappWasPatched,
    testing::Values(TPlaceCase{"NoneFound", TWristappPlace::NoneFound, kalivo::TWriteOutcome::NotPatched},
                    TPlaceCase{"InstalledElsewhere", TWristappPlace::Installed, kalivo::TWriteOutcome::Done},
                    TPlaceCase{"GoneSinceItWasFound", TWristappPlace::Gone, kalivo::TWriteOutcome::WristappUnchanged},
                    TPlaceCase{"HoldingNoBlockToPatch", TWristappPlace::HoldingNoBlock,
                               kalivo::TWriteOutcome::WristappUnchanged},
                    TPlaceCase{"InAFolderThatTakesNoNewFile", TWristappPlace::InAClosedFolder, std::nullopt}),
    CaseName<TPlaceCase>);

} // namespace
