/*
 * Runs WriteWristapp on a temporary app folder and checks the lines it reports, the two files it
 * writes and what is left on disk when it stops or throws. A test builds template bytes with the
 * fixture helpers, puts them in the template folder, calls Generate and compares lines_ and the
 * folder with values worked out by hand or from the template. An empty selection or a bad code
 * template ends in a stopped outcome, an invalid order in std::invalid_argument, and a file that
 * cannot be read or replaced in an IoError. The commit test near the end drives TFileTransaction
 * directly, because it has to make one chosen rename fail.
 */
#include "TemplateFixture.h"
#include "core/TempFolder.h"
#include "wristapp/FileHandle.h"
#include "wristapp/FileIo.h"
#include "wristapp/FileTransaction.h"
#include "wristapp/Generation.h"
#include "wristapp/WriteFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using WatchOrder = std::vector<int>;
using Lines = std::vector<std::string>;

const std::string kParameterName = kalivo::kParameterFileName;
const std::string kCodeName = kalivo::kCodeFileName;
const TBytes kOldParameters = Text("old parameter file");
const TBytes kOldCode = Text("old code file");

// Gives 1 to 10 in rising order. Watch n is template record n + 7, so this selection takes all 18
// records, each at its place in the template.
[[nodiscard]] WatchOrder AllWatches()
{
    WatchOrder order(10);
    std::iota(order.begin(), order.end(), 1);
    return order;
}

// Compares whole lines, so the spacing before an equals sign counts: "Database size=64" does not
// match the template's line "Database size   =64".
[[nodiscard]] bool Contains(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

[[nodiscard]] int CountPrefixed(const Lines& lines, const std::string& prefix)
{
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
}

// The first line that starts with `prefix`; empty without one.
[[nodiscard]] std::string FirstPrefixed(const Lines& lines, const std::string& prefix)
{
    const auto line =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& each) { return each.starts_with(prefix); });
    return line == lines.end() ? std::string() : *line;
}

// Turns the Name of a case into the last part of the test's name. GoogleTest accepts only letters,
// digits and underscores there, and no name twice within one instantiation.
template <typename Case>
[[nodiscard]] std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.Name;
}

// An app folder with its template folder; the new files go next to the template folder.
class Generation : public testing::Test {
protected:
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
    // without its template folder.
    void SetUp() override { ASSERT_TRUE(fs::create_directory(dir_.File(kalivo::kTemplateFolder))); }

    [[nodiscard]] fs::path AppFile(const std::string& name) const { return dir_.File(name); }
    [[nodiscard]] fs::path TemplateFile(const std::string& name) const
    {
        return dir_.File(kalivo::kTemplateFolder) / name;
    }
    // The default parameter template has 28 bytes, the length of the parameter file that gets
    // written. Tests of other lengths pass their own.
    void InstallTemplates(const TBytes& code, const TBytes& parameters = ParameterTemplate(28)) const
    {
        WriteBytes(TemplateFile(kCodeName), code);
        WriteBytes(TemplateFile(kParameterName), parameters);
    }
    // Puts plain text under both output names. Generated files never look like this, so
    // OldFilesUntouched can tell a file left alone from one that was written again.
    void SeedOldFiles() const
    {
        WriteBytes(AppFile(kParameterName), kOldParameters);
        WriteBytes(AppFile(kCodeName), kOldCode);
    }
    [[nodiscard]] bool OldFilesUntouched() const
    {
        return ReadBytes(AppFile(kParameterName)) == kOldParameters && ReadBytes(AppFile(kCodeName)) == kOldCode;
    }
    // Everything in appDir but the template folder, sorted; a stray temporary file shows here.
    [[nodiscard]] Lines AppDirEntries() const
    {
        // The order of a directory iteration is unspecified, so the names are sorted before they
        // are compared. Expected lists must be sorted too; the code file's name comes before the
        // parameter file's.
        Lines entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_.Path()))
            if (entry.path().filename() != kalivo::kTemplateFolder)
                entries.push_back(entry.path().filename().string());
        std::sort(entries.begin(), entries.end());
        return entries;
    }
    [[nodiscard]] bool Generate(const WatchOrder& order)
    {
        // Starts each run with an empty list, so that a test which generates twice sees the lines
        // of its latest run alone.
        lines_.clear();
        // Passes no wristapp and an empty patch, so the run is about the two generated files. Any
        // outcome but Stopped counts as success. An exception passes through to the test, and the
        // lines reported before it stay in lines_.
        return kalivo::WriteWristapp(dir_.Path(), order, std::nullopt, {}, [this](const std::string& line) {
                   lines_.push_back(line);
               }) != kalivo::TWriteOutcome::Stopped;
    }

    TTempFolder dir_;
    Lines lines_;
};

// Adds a parameter to the Generation fixture. The aliases below give the suites their names; two
// of them may stand for the same type, as WatchSelections and InvalidWatchOrder do, since TEST_P
// takes the suite's name from its own argument.
template <typename Case>
class GenerationWith : public Generation, public testing::WithParamInterface<Case> {};

TEST_F(Generation, WorkedExample)
{
    const TBytes code = CodeTemplate(WorkedSizes());
    ASSERT_EQ(code.size(), 512u);
    InstallTemplates(code);

    ASSERT_TRUE(Generate({3, 1}));

    // The template's 473 bytes are 7 for the header, 36 for 18 addresses, 100 for the common
    // record, 7 * 10 for the fixed states and 30 + 40 + 50 + 7 * 20 for the ten watches. The new
    // database keeps the common record, the fixed states and watches 3 and 1: 7 + 20 + 100 + 70 +
    // 50 + 30 = 277, rounded up to 320. Pos_Start is an offset in the template file, so state 7,
    // which is watch 3 at address 276, is copied from 276 + 7 = 283.
    const Lines expected = {
        "-- Watch list --",
        "3 - Big time watch",
        "1 - Analog watch",
        "[i] Parameters file readed",
        "[i] Code file readed. 512 bytes.",
        "Allocation_size =512",
        "Database size   =473",
        "Header size     =2",
        "Nb records      =18",
        "Common addr=36",
        "Common size=100",
        "State 0 addr=136",
        "State 0 size=10",
        "State 1 addr=146",
        "State 1 size=10",
        "State 2 addr=156",
        "State 2 size=10",
        "State 3 addr=166",
        "State 3 size=10",
        "State 4 addr=176",
        "State 4 size=10",
        "State 5 addr=186",
        "State 5 size=10",
        "State 6 addr=196",
        "State 6 size=10",
        "State 7 addr=206",
        "State 7 size=30",
        "State 8 addr=236",
        "State 8 size=40",
        "State 9 addr=276",
        "State 9 size=50",
        "State 10 addr=326",
        "State 10 size=20",
        "State 11 addr=346",
        "State 11 size=20",
        "State 12 addr=366",
        "State 12 size=20",
        "State 13 addr=386",
        "State 13 size=20",
        "State 14 addr=406",
        "State 14 size=20",
        "State 15 addr=426",
        "State 15 size=20",
        "State 16 addr=446",
        "State 16 size=20",
        "9",
        "Common: Num=255 Addr=   20 Size=100",
        "State  0: Num= 0 Addr=  120 Size=10",
        "State  1: Num= 1 Addr=  130 Size=10",
        "State  2: Num= 2 Addr=  140 Size=10",
        "State  3: Num= 3 Addr=  150 Size=10",
        "State  4: Num= 4 Addr=  160 Size=10",
        "State  5: Num= 5 Addr=  170 Size=10",
        "State  6: Num= 6 Addr=  180 Size=10",
        "State  7: Num= 9 Addr=  190 Size=50",
        "State  8: Num= 7 Addr=  240 Size=30",
        "Database size=277",
        "Allocation Size =320",
        "Copy of the common state done - Pos_Start:43 Size:100",
        "Copy of the state 0 done - Pos_Start:143 Size:10",
        "Copy of the state 1 done - Pos_Start:153 Size:10",
        "Copy of the state 2 done - Pos_Start:163 Size:10",
        "Copy of the state 3 done - Pos_Start:173 Size:10",
        "Copy of the state 4 done - Pos_Start:183 Size:10",
        "Copy of the state 5 done - Pos_Start:193 Size:10",
        "Copy of the state 6 done - Pos_Start:203 Size:10",
        "Copy of the state 7 done - Pos_Start:283 Size:50",
        "Copy of the state 8 done - Pos_Start:213 Size:30",
        "size =278",
        "[i] Parameters file writed",
        "[i] Code file writed. 320 bytes.",
    };
    // Compares the whole list, so a line that is missing, added, moved or spaced differently fails
    // the test.
    EXPECT_EQ(lines_, expected);

    // The expected file is put together by hand: 7 header bytes and ten 2-byte addresses make the
    // first 27 bytes, and the records are appended after them.
    TBytes database(27, 0);
    PutU16(database, 0, 320);
    PutU16(database, 2, 277);
    database[4] = 2;
    PutU16(database, 5, 10);
    // Addresses count from byte 7, where the table starts. The common record therefore has address
    // 20, the length of the table, and stands at file offset 27.
    const int addresses[] = {20, 120, 130, 140, 150, 160, 170, 180, 190, 240};
    for (int e = 0; e < 10; ++e)
        PutU16(database, 7 + 2 * e, addresses[e]);
    database = database + RecordBytes(0, 100);
    for (int k = 1; k <= 7; ++k)
        database = database + RecordBytes(k, 10);
    // Watch 3 is template record 10 and watch 1 is record 8. They follow in the order of the
    // selection, not in that of the template.
    database = database + RecordBytes(10, 50) + RecordBytes(8, 30);
    ASSERT_EQ(database.size(), 277u);
    // Fills the 43 bytes between the database's end at 277 and the allocation size of 320 with
    // zeros.
    database.resize(320, 0);
    EXPECT_EQ(ReadBytes(AppFile(kCodeName)), database);

    TBytes parameters = ParameterTemplate(28);
    // The allocation size goes into bytes 9 and 10, low byte first: 320 is 0x0140, so 0x40 comes
    // before 0x01.
    parameters[9] = 0x40;
    parameters[10] = 0x01;
    EXPECT_EQ(ReadBytes(AppFile(kParameterName)), parameters);

    // The new files go next to the template folder, which stays as it was.
    EXPECT_EQ(AppDirEntries(), (Lines{kCodeName, kParameterName}));
    EXPECT_EQ(ReadBytes(TemplateFile(kCodeName)), code);
    EXPECT_EQ(ReadBytes(TemplateFile(kParameterName)), ParameterTemplate(28));
}

// CommonSize is the one value that varies the template; the other two fields are the sizes that
// must come out of it.
struct TRoundingCase {
    const char* Name;
    int CommonSize;
    int DatabaseSize;
    int AllocationSize;
};

using AllocationRounding = GenerationWith<TRoundingCase>;

TEST_P(AllocationRounding, ToTheNextMultipleOf64)
{
    const TRoundingCase& c = GetParam();
    RecordSizes sizes{};
    // A record's size includes its own 2-byte size word, so 2 is the smallest valid size. With the
    // other records this small, the common record can steer the total to the exact byte, for
    // example 41 + 24 = 65.
    sizes.fill(2);
    sizes[0] = c.CommonSize;
    InstallTemplates(CodeTemplate(sizes));

    ASSERT_TRUE(Generate({1}));

    EXPECT_TRUE(Contains(lines_, "Database size=" + std::to_string(c.DatabaseSize)));
    EXPECT_TRUE(Contains(lines_, "Allocation Size =" + std::to_string(c.AllocationSize)));
    // This line reports one more than the database size, as in the worked example, where 277 gives
    // 278.
    EXPECT_TRUE(Contains(lines_, "size =" + std::to_string(c.DatabaseSize + 1)));
    const TBytes code = ReadBytes(AppFile(kCodeName));
    ASSERT_EQ(static_cast<int>(code.size()), c.AllocationSize);
    EXPECT_EQ(U16(code, 0), c.AllocationSize);
    EXPECT_EQ(U16(code, 2), c.DatabaseSize);
    // Checks that the padding is all zeros. When the database is exactly 64 bytes the expected
    // tail is empty, which shows that a full multiple gets no further block.
    EXPECT_EQ(Slice(code, c.DatabaseSize), TBytes(static_cast<std::size_t>(c.AllocationSize - c.DatabaseSize), 0));
    ASSERT_FALSE(lines_.empty());
    EXPECT_EQ(lines_.back(), "[i] Code file writed. " + std::to_string(c.AllocationSize) + " bytes.");
    EXPECT_EQ(U16(ReadBytes(AppFile(kParameterName)), 9), c.AllocationSize);
}

// One watch of 2 bytes and fixed states of 2 bytes leave 7 + 18 + 16 = 41 bytes beside the common record.
INSTANTIATE_TEST_SUITE_P(Generation, AllocationRounding,
                         testing::Values(TRoundingCase{"Exactly64", 23, 64, 64}, TRoundingCase{"Of65", 24, 65, 128},
                                         TRoundingCase{"Of127", 86, 127, 128}, TRoundingCase{"Of128", 87, 128, 128}),
                         CaseName<TRoundingCase>);

struct TSelectionCase {
    const char* Name;
    WatchOrder Order;
};

using WatchSelections = GenerationWith<TSelectionCase>;

TEST_P(WatchSelections, CopyTheirRecordsInOrder)
{
    const WatchOrder& order = GetParam().Order;
    const RecordSizes sizes = DistinctSizes();
    const TBytes code = CodeTemplate(sizes);
    InstallTemplates(code);

    ASSERT_TRUE(Generate(order));

    // Records 0 to 7, the common record and the seven fixed states, go into every database. The
    // chosen watches follow as records 8 to 17.
    std::vector<int> templateRecords = {0, 1, 2, 3, 4, 5, 6, 7};
    for (const int watch : order)
        templateRecords.push_back(watch + 7);
    const int count = static_cast<int>(templateRecords.size());

    const TBytes database = ReadBytes(AppFile(kCodeName));
    ASSERT_GE(database.size(), 7u);
    EXPECT_EQ(database.at(4), 2);
    EXPECT_EQ(U16(database, 5), count);
    EXPECT_EQ(U16(database, 7), 2 * count); // the records follow the address table directly
    // Walks the new database entry by entry. The first record starts right after the table, and
    // each later one where the record before it ends, so a gap or an overlap shows up as a wrong
    // address.
    int expectedAddress = 2 * count;
    for (int e = 0; e < count; ++e) {
        const int record = templateRecords[static_cast<std::size_t>(e)];
        const int size = sizes[static_cast<std::size_t>(record)];
        EXPECT_EQ(U16(database, 7 + 2 * e), expectedAddress);
        EXPECT_EQ(Slice(database, 7 + expectedAddress, size), RecordBytes(record, size));
        expectedAddress += size;
    }
    // expectedAddress now points just past the last record but counts from byte 7, so the file's
    // database size is 7 more.
    EXPECT_EQ(U16(database, 2), expectedAddress + 7);
    EXPECT_EQ(static_cast<int>(database.size()), RoundUp64(expectedAddress + 7));

    Lines copies;
    // The prefix leaves out the line for the common state, so one line per remaining entry is
    // expected, which is count - 1.
    for (const std::string& line : lines_)
        if (line.starts_with("Copy of the state "))
            copies.push_back(line);
    ASSERT_EQ(static_cast<int>(copies.size()), count - 1);
    for (int e = 1; e < count; ++e) {
        const int record = templateRecords[static_cast<std::size_t>(e)];
        // States are numbered from 0 after the common record, so entry e is state e - 1. Pos_Start
        // is read from the template's own address table, not from that of the new file.
        EXPECT_EQ(copies[static_cast<std::size_t>(e - 1)],
                  "Copy of the state " + std::to_string(e - 1) + " done - Pos_Start:" +
                      std::to_string(7 + U16(code, 7 + 2 * record)) +
                      " Size:" + std::to_string(sizes[static_cast<std::size_t>(record)]));
    }
    // The number of states also stands on a line of its own, without the common record: "9" for
    // the ten records of the worked example.
    EXPECT_TRUE(Contains(lines_, std::to_string(count - 1)));
}

INSTANTIATE_TEST_SUITE_P(Generation, WatchSelections,
                         testing::Values(TSelectionCase{"OneWatch", {5}},
                                         TSelectionCase{"AllTenInTemplateOrder", AllWatches()},
                                         TSelectionCase{"ThreeReordered", {10, 3, 7}},
                                         TSelectionCase{"AllTenReversed", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}),
                         CaseName<TSelectionCase>);

// Takes the same three watches in two orders. Sizes, record count and so the first 7 bytes must
// agree, while the address table and the records after it must differ, because the record sizes
// are distinct.
TEST_F(Generation, ReorderingKeepsTheSize)
{
    InstallTemplates(CodeTemplate(DistinctSizes()));
    ASSERT_TRUE(Generate({2, 9, 4}));
    const TBytes first = ReadBytes(AppFile(kCodeName));
    // Without spaces before the equals sign the prefix finds the line about the new database, not
    // the earlier one about the template.
    const std::string firstSize = FirstPrefixed(lines_, "Database size=");
    ASSERT_TRUE(Generate({9, 4, 2}));
    const TBytes second = ReadBytes(AppFile(kCodeName));

    EXPECT_EQ(FirstPrefixed(lines_, "Database size="), firstSize);
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(Slice(second, 0, 7), Slice(first, 0, 7));
    EXPECT_NE(second, first);
}

struct TParameterCase {
    const char* Name;
    int TemplateLength;
};

using ParameterRecord = GenerationWith<TParameterCase>;

// Only bytes 9 and 10 may differ from the template, and a 40-byte template is cut to its first 28
// bytes. Old files are in place first, so this also covers replacing them.
TEST_P(ParameterRecord, KeepsEveryByteButTheAllocationSize)
{
    const int templateLength = GetParam().TemplateLength;
    InstallTemplates(CodeTemplate(WorkedSizes()), ParameterTemplate(templateLength));
    SeedOldFiles();

    ASSERT_TRUE(Generate({3, 1}));

    const TBytes written = ReadBytes(AppFile(kParameterName));
    ASSERT_EQ(written.size(), 28u);
    const TBytes original = Slice(ParameterTemplate(templateLength), 0, 28);
    for (std::size_t i = 0; i < 28; ++i)
        if (i != 9 && i != 10) {
            EXPECT_EQ(written.at(i), original.at(i)) << "byte " << i;
        }
    EXPECT_EQ(U16(written, 9), 320);
}

INSTANTIATE_TEST_SUITE_P(Generation, ParameterRecord,
                         testing::Values(TParameterCase{"Of28Bytes", 28}, TParameterCase{"LongerTemplate", 40}),
                         CaseName<TParameterCase>);

struct TLengthCase {
    const char* Name;
    int Length;
};

using TemplateLengthLimits = GenerationWith<TLengthCase>;

TEST_P(TemplateLengthLimits, AreRead)
{
    const int length = GetParam().Length;
    // Cuts or extends the 512-byte worked template. A length of 473 drops the 39 padding bytes and
    // ends with the last record; 32768 adds 32256 zeros. Neither changes the records, so the
    // output stays at 320 bytes.
    TBytes code = Slice(CodeTemplate(WorkedSizes()), 0, length);
    code.resize(static_cast<std::size_t>(length), 0);
    InstallTemplates(code);

    ASSERT_TRUE(Generate({3, 1}));
    ASSERT_GT(lines_.size(), 4u);
    // Index 4 holds because the heading, two watch lines and the line about the parameter file
    // come first. Another number of watches would move it.
    EXPECT_EQ(lines_.at(4), "[i] Code file readed. " + std::to_string(length) + " bytes.");
    EXPECT_EQ(ReadBytes(AppFile(kCodeName)).size(), 320u);
}

INSTANTIATE_TEST_SUITE_P(Generation, TemplateLengthLimits,
                         testing::Values(TLengthCase{"EndsWithItsLastRecord", 473},
                                         TLengthCase{"Exactly32768Bytes", 32768}),
                         CaseName<TLengthCase>);

// An empty selection is an ordinary stop and no exception. With the templates missing, an attempt
// to read them would throw instead.
TEST_F(Generation, NoWatch)
{
    SeedOldFiles(); // and no templates: nothing may be read

    EXPECT_FALSE(Generate({}));

    EXPECT_EQ(lines_, (Lines{"-- Watch list --", "[i] No watch selected! The wristapp generation is stopped"}));
    EXPECT_TRUE(OldFilesUntouched());
    EXPECT_EQ(AppDirEntries(), (Lines{kCodeName, kParameterName}));
}

using InvalidWatchOrder = GenerationWith<TSelectionCase>;

// Watch numbers must lie in 1 to 10 and may not repeat. The check comes before the first reported
// line, so not even the heading appears, and valid templates make sure that the order alone is at
// fault.
TEST_P(InvalidWatchOrder, IsRefusedBeforeAnything)
{
    InstallTemplates(CodeTemplate(WorkedSizes()));

    EXPECT_THROW((void)Generate(GetParam().Order), std::invalid_argument);
    EXPECT_TRUE(lines_.empty());
    EXPECT_TRUE(AppDirEntries().empty());
}

INSTANTIATE_TEST_SUITE_P(Generation, InvalidWatchOrder,
                         testing::Values(TSelectionCase{"Zero", {0}}, TSelectionCase{"Eleven", {3, 11}},
                                         TSelectionCase{"TwiceTheSame", {3, 1, 3}}),
                         CaseName<TSelectionCase>);

// Problem is the complete text after the "[!] " mark, compared word for word.
struct TBadTemplateCase {
    std::string Name;
    TBytes Code;
    std::string Problem;
};

// Each case damages a copy of a valid template in one place, so that a single check can be the one
// to refuse it. Offsets are file offsets: an address from the table plus 7.
[[nodiscard]] std::vector<TBadTemplateCase> BadCodeTemplates()
{
    const TBytes valid = CodeTemplate(WorkedSizes());
    std::vector<TBadTemplateCase> cases;

    cases.push_back({"Over32768Bytes", valid + TBytes(32769 - valid.size(), 0),
                     "The code template is 32769 bytes, more than the 32768 bytes a code database can hold"});
    cases.push_back({"Empty", TBytes(), "The code template is 0 bytes, too short for a database header"});
    cases.push_back({"HeaderCut", Slice(valid, 0, 6), "The code template is 6 bytes, too short for a database header"});
    cases.push_back({"OneByte", Slice(valid, 0, 1), "The code template is 1 byte, too short for a database header"});

    // The record count is the 16-bit word at offset 5. Only that word changes; the 18 records
    // themselves stay.
    TBytes seventeen = valid;
    PutU16(seventeen, 5, 17);
    cases.push_back({"Of17Records", seventeen, "The code template holds 17 records instead of 18"});
    TBytes one = valid;
    PutU16(one, 5, 1);
    cases.push_back({"Of1Record", one, "The code template holds 1 record instead of 18"});

    // Header and table need 7 + 2 * 18 = 43 bytes, so 42 is one byte short.
    cases.push_back({"RecordTableCut", Slice(valid, 0, 42), "The record table of the code template runs past its end"});

    TBytes farAddress = valid;
    PutU16(farAddress, 7 + 2 * 12, 0xFFF0);
    cases.push_back({"AddressFarBeyondTheEnd", farAddress,
                     "Record 12 of the code template starts past the end of the template"});

    TBytes sizeWordCut = valid;
    // The address becomes 512 - 7 - 1 = 504, which is file offset 511, the last byte. The record
    // starts inside the template, but its 2-byte size word does not fit.
    PutU16(sizeWordCut, 7 + 2 * 3, static_cast<int>(valid.size()) - 7 - 1);
    cases.push_back({"SizeWordCutByTheEnd", sizeWordCut,
                     "Record 3 of the code template starts past the end of the template"});

    TBytes tinySize = valid;
    // Follows the table to record 4 and overwrites its size word. A size of 1 cannot even cover
    // that word.
    PutU16(tinySize, 7 + U16(valid, 7 + 2 * 4), 1);
    cases.push_back({"SizeBelowItsOwnWord", tinySize,
                     "Record 4 of the code template has the size 1, less than its own size word"});

    TBytes zeroSize = valid;
    PutU16(zeroSize, 7 + U16(valid, 7), 0);
    cases.push_back(
        {"Size0", zeroSize, "Record 0 of the code template has the size 0, less than its own size word"});

    TBytes pastEnd = valid;
    // Record 17 starts at 7 + 446 = 453. A size of 512 - 453 + 1 = 60 makes it end at 513, one
    // byte past the template.
    const int lastOffset = 7 + U16(valid, 7 + 2 * 17);
    PutU16(pastEnd, lastOffset, static_cast<int>(valid.size()) - lastOffset + 1);
    cases.push_back(
        {"RecordRunsPastTheEnd", pastEnd, "Record 17 of the code template runs past the end of the template"});

    // Every watch record names the same large record, so the template fits but the new database does not.
    RecordSizes sizes{};
    // The template itself has just 7 + 36 + 17 * 2 + 3300 = 3377 bytes. Ten watches that all copy
    // record 8 give 7 + 36 + 8 * 2 + 10 * 3300 = 33059 bytes, over the limit of 32768.
    sizes.fill(2);
    sizes[8] = 3300;
    TBytes shared = CodeTemplate(sizes);
    for (int k = 9; k < kRecords; ++k)
        PutU16(shared, 7 + 2 * k, U16(shared, 7 + 2 * 8));
    cases.push_back({"NewDatabaseOver32768Bytes", shared,
                     "The new code database would be 33059 bytes, more than the 32768 bytes it can hold"});
    return cases;
}

using BadCodeTemplate = GenerationWith<TBadTemplateCase>;

// Selects all ten watches, which the case with the shared record needs to pass the limit. The
// problem must be the last line and the only one with its mark, so the run ends at the first fault
// it finds.
TEST_P(BadCodeTemplate, StopsWithOneProblemAndNothingWritten)
{
    const TBadTemplateCase& c = GetParam();
    InstallTemplates(c.Code);
    SeedOldFiles();

    EXPECT_FALSE(Generate(AllWatches()));

    ASSERT_FALSE(lines_.empty());
    EXPECT_EQ(lines_.back(), "[!] " + c.Problem);
    EXPECT_EQ(CountPrefixed(lines_, "[!] "), 1);
    // The template is reported as read before it is checked, so this line appears for bad
    // templates too, with the singular for a single byte.
    const std::string unit = c.Code.size() == 1 ? " byte." : " bytes.";
    EXPECT_TRUE(Contains(lines_, "[i] Code file readed. " + std::to_string(c.Code.size()) + unit));
    EXPECT_TRUE(OldFilesUntouched());
    EXPECT_EQ(AppDirEntries(), (Lines{kCodeName, kParameterName}));
}

INSTANTIATE_TEST_SUITE_P(Generation, BadCodeTemplate, testing::ValuesIn(BadCodeTemplates()),
                         CaseName<TBadTemplateCase>);

// ParameterIsBad tells which of the two templates the error must name.
struct TUnreadableCase {
    const char* Name;
    bool ParameterIsBad;
    std::optional<TBytes> Parameters; // nullopt: no such file
    bool CodeExists;
};

using UnreadableTemplate = GenerationWith<TUnreadableCase>;

TEST_P(UnreadableTemplate, ThrowsNamingItAndWritesNothing)
{
    const TUnreadableCase& c = GetParam();
    if (c.CodeExists)
        WriteBytes(TemplateFile(kCodeName), CodeTemplate(WorkedSizes()));
    if (c.Parameters)
        WriteBytes(TemplateFile(kParameterName), *c.Parameters);
    SeedOldFiles();

    const std::string badFile = kalivo::PathText(TemplateFile(c.ParameterIsBad ? kParameterName : kCodeName));
    try {
        (void)Generate({3, 1});
        // Reached only when Generate returns normally. FAIL leaves the test at once, so the checks
        // below run only after an IoError.
        FAIL() << "no IoError";
    } catch (const kalivo::IoError& error) {
        EXPECT_NE(std::string(error.what()).find(badFile), std::string::npos) << error.what();
    }
    // The parameter template is read first. If it is bad, neither file is reported as read; if the
    // code template is missing, the parameter file has already been reported.
    EXPECT_EQ(Contains(lines_, "[i] Parameters file readed"), !c.ParameterIsBad);
    EXPECT_EQ(CountPrefixed(lines_, "[i] Code file"), 0);
    EXPECT_TRUE(OldFilesUntouched());
    EXPECT_EQ(AppDirEntries(), (Lines{kCodeName, kParameterName}));
}

INSTANTIATE_TEST_SUITE_P(
    Generation, UnreadableTemplate,
    testing::Values(TUnreadableCase{"ParameterTemplateOf27Bytes", true, ParameterTemplate(27), true},
                    TUnreadableCase{"EmptyParameterTemplate", true, TBytes(), true},
                    TUnreadableCase{"ParameterTemplateMissing", true, std::nullopt, true},
                    TUnreadableCase{"CodeTemplateMissing", false, ParameterTemplate(28), false}),
    CaseName<TUnreadableCase>);

// Blocked is the output name that a folder occupies, and Other is the output that must keep its
// old bytes.
struct TBlockedCase {
    const char* Name;
    std::string Blocked;
    std::string Other;
};

using UnwritableOutput = GenerationWith<TBlockedCase>;

TEST_P(UnwritableOutput, ThrowsNamingItAndKeepsTheOther)
{
    const TBlockedCase& c = GetParam();
    InstallTemplates(CodeTemplate(WorkedSizes()));
    // A folder in the way cannot be replaced by a file, even for root.
    ASSERT_TRUE(fs::create_directory(AppFile(c.Blocked)));
    const TBytes otherOld = Text("old file");
    WriteBytes(AppFile(c.Other), otherOld);

    try {
        (void)Generate({3, 1});
        FAIL() << "no IoError";
    } catch (const kalivo::IoError& error) {
        EXPECT_NE(std::string(error.what()).find(kalivo::PathText(AppFile(c.Blocked))), std::string::npos)
            << error.what();
    }
    // Neither file may be reported as written, even when only the other one is blocked: the pair
    // succeeds or fails as a whole.
    EXPECT_EQ(CountPrefixed(lines_, "[i] Parameters file writed"), 0);
    EXPECT_EQ(CountPrefixed(lines_, "[i] Code file writed"), 0);
    EXPECT_EQ(ReadBytes(AppFile(c.Other)), otherOld);
    // Either name can be the blocked one, so the expected list is sorted as AppDirEntries sorts
    // its own. A temporary file left behind would be an extra entry.
    Lines entries{c.Blocked, c.Other};
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(AppDirEntries(), entries);
}

INSTANTIATE_TEST_SUITE_P(Generation, UnwritableOutput,
                         testing::Values(TBlockedCase{"CodeFile", kCodeName, kParameterName},
                                         TBlockedCase{"ParameterFile", kParameterName, kCodeName}),
                         CaseName<TBlockedCase>);

struct TFirstCase {
    const char* Name;
    std::optional<TBytes> FirstOld; // nullopt: the first target did not exist
};

using FailedSecondCommitRestoresFirst = GenerationWith<TFirstCase>;

// Commits two files with the second rename failing. The first target must get its old bytes back,
// or be gone again if it did not exist before.
TEST_P(FailedSecondCommitRestoresFirst, AsItWas)
{
    const std::optional<TBytes>& firstOld = GetParam().FirstOld;
    const fs::path first = AppFile(kParameterName);
    const fs::path second = AppFile(kCodeName);
    if (firstOld)
        WriteBytes(first, *firstOld);
    const TBytes newBytes = {1, 2, 3};
    kalivo::TFileTransaction transaction(first.parent_path());
    transaction.Add(first, newBytes);
    transaction.Add(second, newBytes);
    // The second rename fails, as on a busy file system, once the first is done.
    int renames = 0;
    // The counter goes up for renames only, since && skips it for other calls. The test for
    // exactly 2 lets later renames through, so putting the first file back is not blocked as well.
    kalivo::SetFileCallHookForTests([&](kalivo::TFileCall call, std::size_t&) {
        return call == kalivo::TFileCall::Rename && ++renames == 2 ? EBUSY : 0;
    });
    try {
        (void)transaction.Commit();
        // ADD_FAILURE does not leave the function as FAIL would, so the hook is still taken out
        // below.
        ADD_FAILURE() << "the commit went through";
    } catch (const kalivo::TPutBackError& error) {
        ADD_FAILURE() << "the first file was not put back: " << error.what();
    } catch (const kalivo::IoError& error) {
        EXPECT_NE(std::string(error.what()).find("every file is as it was"), std::string::npos) << error.what();
    }
    // The hook holds a reference to the local counter, so it must be gone before this test returns
    // and before other tests touch files.
    kalivo::SetFileCallHookForTests({});

    EXPECT_EQ(fs::exists(first), firstOld.has_value());
    if (firstOld) {
        EXPECT_EQ(ReadBytes(first), *firstOld);
    }
    EXPECT_FALSE(fs::exists(second));
    // With an old first file, that file alone remains; without one, the folder is empty. Temporary
    // files of the transaction would show up here.
    EXPECT_EQ(AppDirEntries(), firstOld ? Lines{kParameterName} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(Generation, FailedSecondCommitRestoresFirst,
                         testing::Values(TFirstCase{"FirstReplacedAnOldFile", kOldParameters},
                                         TFirstCase{"FirstWasNew", std::nullopt}),
                         CaseName<TFirstCase>);

} // namespace
