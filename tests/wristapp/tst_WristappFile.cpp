/*
 * Tests reading the day, digit and letter blocks from a wristapp's code file, and patching those
 * blocks and the count. Files are built from markers, block bytes and filler, then go through
 * ReadWristapp or PatchInPlace; one test patches bytes in memory with PatchWristapp. Results are
 * compared with bytes laid out separately by Overwrite and with the lines the patch reports. A
 * block that is missing or cut short must be skipped, on reading and patching alike. The last
 * tables cover how a letter field's character becomes the code to store.
 */
#include "core/CodeBytes.h"
#include "core/PatchInPlace.h"
#include "core/PatchLines.h"
#include "core/TempFolder.h"
#include "core/Unwritable.h"
#include "lcd/LcdMatrix.h"
#include "lcd/Utils.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"
#include "wristapp/WristappFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using kalivo::kDayBlockSize;
using kalivo::kDigitBlockSize;
using kalivo::kLetterBlockSize;
using kalivo::kMarkerDays;
using kalivo::kMarkerDigits;
using kalivo::kMarkerLetters;
using kalivo::kMarkerVersion;
using kalivo::TWristappPatch;
using TLines = std::vector<std::string>;

namespace {

constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 2;
constexpr int kOldCount = 4;
// A digit block has two halves of this many bytes, one byte per column of every digit. Bytes of
// the first half use five bits (up to 0x1F), those of the second six (up to 0x3F).
constexpr int kLowerHalf = kalivo::kDigitCount * kalivo::kDigitColumns;

struct TBlock {
    std::string_view Marker;
    TBytes Bytes;
};

// Every block between filler bytes, in an order unlike both the reading and the patching order.
[[nodiscard]] TBytes CodeFile(const std::vector<TBlock>& blocks)
{
    // 40 filler bytes come first and 17 follow each block, with another seed each time, so a write
    // that runs past its block changes bytes the tests compare.
    TBytes file = Filler(40);
    int seed = 1;
    for (const TBlock& block : blocks)
        file = file + Text(block.Marker) + block.Bytes + Filler(17, seed++);
    return file;
}

// Bytes 0 to 31 over and over: a day column has five dots, so higher bits would be lost in
// reading.
[[nodiscard]] TBytes DayBlock()
{
    TBytes block(kDayBlockSize, 0);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(i % 32);
    return block;
}

[[nodiscard]] TBytes DigitBlock()
{
    TBytes block(kDigitBlockSize, 0);
    // Steps of 7 make neighbouring bytes differ, and the remainder keeps each half within its
    // bits: 35 becomes 3 in the first half and stays 35 in the second.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>((i * 7) % (i < kLowerHalf ? 32 : 64));
    return block;
}

// Block contents use only the bits a block keeps, so a read block encodes back to the same bytes.
template <std::size_t Size>
[[nodiscard]] TBytes AsBytes(const std::array<std::uint8_t, Size>& block)
{
    return {block.begin(), block.end()};
}

[[nodiscard]] std::vector<TBlock> AllBlocks()
{
    // Other tests rely on this order; ReadsEveryBlock reaches the letters as the third block. The
    // letter codes 0x0E and 0x21 are 14 and 33, those of D and W.
    return {{kMarkerVersion, Raw({kVersionMajor, kVersionMinor, kOldCount})},
            {kMarkerDigits, DigitBlock()},
            {kMarkerLetters, Raw({0x0E, 0x21})},
            {kMarkerDays, DayBlock()}};
}

// The patch that turns every dot on: its blocks are known without the encoders.
[[nodiscard]] TWristappPatch FullPatch(std::uint8_t count)
{
    TWristappPatch patch;
    patch.Days = kalivo::BlankDays();
    // 0x1F sets all five dots of a column, so every byte of the day block becomes 0x1F.
    for (auto& day : *patch.Days)
        for (int c = 0; c < day.Columns(); ++c)
            kalivo::SetColLCD(day, c, 0x1F);
    patch.Digits = kalivo::BlankDigits();
    for (auto& digit : *patch.Digits)
        for (int c = 0; c < digit.Columns(); ++c)
            for (int r = 0; r < digit.Rows(); ++r)
                digit.SetDot(c, r, true);
    // Neither code is the one AllBlocks holds in its place, so both letter bytes change.
    patch.Letters = kalivo::LetterCodes{11, 12};
    patch.Count = count;
    return patch;
}

// Where the first copy of the marker begins.
[[nodiscard]] std::size_t OffsetOf(const TBytes& file, std::string_view marker)
{
    // Counts from 0, unlike FindMarker. A marker that is not there gives the size of the file.
    return static_cast<std::size_t>(std::search(file.begin(), file.end(), marker.begin(), marker.end()) - file.begin());
}

// The offset counts from the byte after the marker. In CodeFile(AllBlocks()) the version marker
// starts at 40 and is five bytes long, so the count, at offset 2, is byte 47. The marker must be
// in the file and the bytes must fit behind it, since nothing here checks the end.
void Overwrite(TBytes& file, std::string_view marker, int blockOffset, const TBytes& bytes)
{
    const std::size_t start = OffsetOf(file, marker) + marker.size() + static_cast<std::size_t>(blockOffset);
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(start));
}

// Patches the file on disk and gathers the reported lines in the order they came.
[[nodiscard]] TLines Patch(const std::filesystem::path& path, const TWristappPatch& patch)
{
    TLines lines;
    PatchInPlace(path, patch, [&](const std::string& line) { lines.push_back(line); });
    return lines;
}

// The tables write an empty field as -1, which becomes no character at all; other values are taken
// as one byte.
[[nodiscard]] std::optional<std::uint8_t> FirstChar(int ch)
{
    return ch < 0 ? std::nullopt : std::optional<std::uint8_t>(static_cast<std::uint8_t>(ch));
}

// The row name of a table's case.
template <typename Case>
[[nodiscard]] std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    return info.param.Name;
}

TEST(WristappFile, ReadsEveryBlock)
{
    const TTempFolder dir;
    std::vector<TBlock> blocks = AllBlocks();
    blocks[2].Bytes = Raw({72, 85}); // a filler code comes back raw
    const auto contents = kalivo::ReadWristapp(WriteBytes(dir.File("code.bin"), CodeFile(blocks)));

    ASSERT_TRUE(contents.Days);
    // The decoded pictures are encoded again and compared as bytes, so the test needs no second
    // decoder of its own.
    EXPECT_EQ(AsBytes(kalivo::EncodeDayBlock(*contents.Days)), DayBlock());
    ASSERT_TRUE(contents.Digits);
    EXPECT_EQ(AsBytes(kalivo::EncodeDigitBlock(*contents.Digits)), DigitBlock());
    EXPECT_EQ(contents.Letters, (kalivo::LetterCodes{72, 85}));
}

TEST(WristappFile, ReadsDaysAlone)
{
    const TTempFolder dir;
    const auto contents = kalivo::ReadWristapp(WriteBytes(dir.File("code.bin"), CodeFile({{kMarkerDays, DayBlock()}})));
    ASSERT_TRUE(contents.Days);
    EXPECT_EQ(AsBytes(kalivo::EncodeDayBlock(*contents.Days)), DayBlock());
    EXPECT_FALSE(contents.Digits);
    EXPECT_FALSE(contents.Letters);
}

TEST(WristappFile, ReadsNothingFromMissingFile)
{
    const TTempFolder dir;
    // A missing file is not an error for the reader: it gives contents with nothing set.
    const auto contents = kalivo::ReadWristapp(dir.File("kalivo_code_018.bin"));
    EXPECT_FALSE(contents.Days);
    EXPECT_FALSE(contents.Digits);
    EXPECT_FALSE(contents.Letters);
}

struct TCutRead {
    const char* Name;
    std::string_view Marker;
    int BytesLeft;
    bool Read;
};

class CutBlockReadsAsMissing : public testing::TestWithParam<TCutRead> {};

TEST_P(CutBlockReadsAsMissing, WhenABlockRunsPastTheEnd)
{
    const TCutRead& param = GetParam();
    const TTempFolder dir;
    const TBytes file = Filler(20) + Text(param.Marker) + Filler(param.BytesLeft);
    const auto contents = kalivo::ReadWristapp(WriteBytes(dir.File("code.bin"), file));
    // The file holds a single marker, so whatever was found can only be the block the row is
    // about.
    const bool found = contents.Days.has_value() || contents.Digits.has_value() || contents.Letters.has_value();
    EXPECT_EQ(found, param.Read);
}

// The pairs sit on both sides of the limit: one byte less than the block needs reads as missing,
// and the exact size, with the block ending at the last byte of the file, is read.
INSTANTIATE_TEST_SUITE_P(WristappFile, CutBlockReadsAsMissing,
                         testing::ValuesIn(std::vector<TCutRead>{
                             {"DaysOneByteShort", kMarkerDays, int(kDayBlockSize) - 1, false},
                             {"DaysToTheLastByte", kMarkerDays, int(kDayBlockSize), true},
                             {"DigitsOneByteShort", kMarkerDigits, int(kDigitBlockSize) - 1, false},
                             {"DigitsToTheLastByte", kMarkerDigits, int(kDigitBlockSize), true},
                             {"LettersOneByteShort", kMarkerLetters, int(kLetterBlockSize) - 1, false},
                             {"LettersToTheLastByte", kMarkerLetters, int(kLetterBlockSize), true},
                             {"LettersNothingAfterTheMarker", kMarkerLetters, 0, false},
                         }),
                         NameOf<TCutRead>);

TEST(WristappFile, PatchWritesOnlyTheBlocks)
{
    const TTempFolder dir;
    const TBytes original = CodeFile(AllBlocks());
    const auto path = WriteBytes(dir.File("code.bin"), original);

    const TLines lines = Patch(path, FullPatch(9));

    TBytes expected = original;
    // With all dots on, the encoded blocks are plain runs of one value, so the expected file does
    // not depend on the encoders under test.
    Overwrite(expected, kMarkerDays, 0, TBytes(kDayBlockSize, 0x1F));
    Overwrite(expected, kMarkerLetters, 0, Raw({11, 12}));
    Overwrite(expected, kMarkerVersion, kalivo::kCountOffset, Raw({9}));
    Overwrite(expected, kMarkerDigits, 0, TBytes(kLowerHalf, 0x1F) + TBytes(kLowerHalf, 0x3F));
    const TBytes patched = ReadBytes(path);
    EXPECT_EQ(patched.size(), original.size());
    EXPECT_EQ(patched, expected);
    // The count is the third byte after the marker; the version bytes before it stay.
    const std::size_t version = OffsetOf(patched, kMarkerVersion) + 5;
    ASSERT_LE(version + 3, patched.size());
    EXPECT_EQ(TBytes(patched.begin() + std::ptrdiff_t(version), patched.begin() + std::ptrdiff_t(version + 3)),
              Raw({kVersionMajor, kVersionMinor, 9}));
    // The lines follow the order of patching and not that of the blocks in the file; the letters
    // block gives two, one for each letter.
    EXPECT_EQ(lines, (TLines{patch_line::kDays, patch_line::kJulian, patch_line::kWeek, patch_line::kCount,
                             patch_line::kDigits}));
}

struct TMarkersPresent {
    const char* Name;
    std::vector<std::string_view> Markers;
    TLines Lines;
};

class PatchSkipsMissingMarkers : public testing::TestWithParam<TMarkersPresent> {};

TEST_P(PatchSkipsMissingMarkers, AndPatchesTheOthers)
{
    const TMarkersPresent& param = GetParam();
    std::vector<TBlock> blocks;
    // The blocks keep the order of AllBlocks, so the order of Markers in a row has no effect.
    for (const TBlock& block : AllBlocks())
        if (std::find(param.Markers.begin(), param.Markers.end(), block.Marker) != param.Markers.end())
            blocks.push_back(block);
    const TTempFolder dir;
    const TBytes original = CodeFile(blocks);
    const auto path = WriteBytes(dir.File("code.bin"), original);

    EXPECT_EQ(Patch(path, FullPatch(3)), param.Lines);
    const TBytes patched = ReadBytes(path);
    EXPECT_EQ(patched.size(), original.size());
    // No line reported must mean that not a single byte changed.
    if (param.Lines.empty()) {
        EXPECT_EQ(patched, original);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WristappFile, PatchSkipsMissingMarkers,
    testing::ValuesIn(std::vector<TMarkersPresent>{
        {"None", {}, {}},
        {"DaysOnly", {kMarkerDays}, {patch_line::kDays}},
        {"LettersOnly", {kMarkerLetters}, {patch_line::kJulian, patch_line::kWeek}},
        {"VersionOnly", {kMarkerVersion}, {patch_line::kCount}},
        {"DigitsOnly", {kMarkerDigits}, {patch_line::kDigits}},
        {"AllButLetters",
         {kMarkerDigits, kMarkerVersion, kMarkerDays},
         {patch_line::kDays, patch_line::kCount, patch_line::kDigits}},
    }),
    NameOf<TMarkersPresent>);

struct TCutPatch {
    const char* Name;
    std::string_view Marker;
    int BytesLeft;
    TLines Lines;
};

class PatchSkipsCutBlocks : public testing::TestWithParam<TCutPatch> {};

TEST_P(PatchSkipsCutBlocks, LeavingTheFileAsItWas)
{
    const TCutPatch& param = GetParam();
    const TTempFolder dir;
    const TBytes original = Filler(20) + Text(param.Marker) + Filler(param.BytesLeft, 5);
    const auto path = WriteBytes(dir.File("code.bin"), original);

    // The patch carries all fields, so a field without a line was left out because of the file and
    // not the patch.
    EXPECT_EQ(Patch(path, FullPatch(7)), param.Lines);
    const TBytes patched = ReadBytes(path);
    EXPECT_EQ(patched.size(), original.size());
    if (param.Lines.empty()) {
        EXPECT_EQ(patched, original);
    }
}

// The count is the third byte after its marker: with two bytes left there is no place for it, with
// three it is the last byte of the file.
INSTANTIATE_TEST_SUITE_P(
    WristappFile, PatchSkipsCutBlocks,
    testing::ValuesIn(std::vector<TCutPatch>{
        {"DaysOneByteShort", kMarkerDays, int(kDayBlockSize) - 1, {}},
        {"DaysToTheLastByte", kMarkerDays, int(kDayBlockSize), {patch_line::kDays}},
        {"DigitsOneByteShort", kMarkerDigits, int(kDigitBlockSize) - 1, {}},
        {"DigitsToTheLastByte", kMarkerDigits, int(kDigitBlockSize), {patch_line::kDigits}},
        {"LettersOneByteShort", kMarkerLetters, int(kLetterBlockSize) - 1, {}},
        {"LettersToTheLastByte", kMarkerLetters, int(kLetterBlockSize), {patch_line::kJulian, patch_line::kWeek}},
        {"VersionBytesWithoutTheCount", kMarkerVersion, 2, {}},
        {"CountAsTheLastByte", kMarkerVersion, 3, {patch_line::kCount}},
    }),
    NameOf<TCutPatch>);

TEST(WristappFile, PatchOfReadOnlyFileThrows)
{
    const TTempFolder dir;
    const auto path = WriteBytes(dir.File("code.bin"), CodeFile(AllBlocks()));
    const TUnwritable unwritable(path);
    if (!unwritable.Holds())
        GTEST_SKIP() << "neither permissions nor the immutable flag make a file read-only here";
    TLines lines;
    EXPECT_THROW(PatchInPlace(path, FullPatch(2), [&](const std::string& line) { lines.push_back(line); }),
                 kalivo::IoError);
    // A line tells that a field was patched, so none may be reported when the write failed.
    EXPECT_TRUE(lines.empty());
}

TEST(WristappFile, PatchSearchesEachMarkerInThePatchedBytes)
{
    // The letters block is the start of the first version block, so writing the letters breaks
    // that marker and the count goes into the next version block, as patching block by block did.
    const TBytes original = Filler(20) + Text(kMarkerLetters) + VersionBlock(2, 2, 4) + Filler(9) +
                            VersionBlock(2, 2, 5) + Filler(7, 3);
    TBytes bytes = original;
    TWristappPatch patch;
    patch.Letters = kalivo::LetterCodes{11, 12};
    patch.Count = 8;

    // Works on bytes in memory, with no file involved. The codes 11 and 12 land on the first two
    // bytes of the version marker that follows the letters marker directly, so that copy is no
    // longer found.
    const TLines lines = kalivo::PatchWristapp(bytes, patch);

    TBytes expected = original;
    Overwrite(expected, kMarkerLetters, 0, Raw({11, 12}));
    // The last copy of the marker is the second version block, the one that has to receive the
    // count.
    const std::size_t second = static_cast<std::size_t>(
        std::find_end(expected.begin(), expected.end(), kMarkerVersion.begin(), kMarkerVersion.end()) -
        expected.begin());
    expected[second + 5 + kalivo::kCountOffset] = 8;
    EXPECT_EQ(bytes, expected);
    // Two lines for the letters and one for the count.
    EXPECT_EQ(lines.size(), std::size_t(3));
}

TEST(WristappFile, PatchKeepsThePermissions)
{
    const TTempFolder dir;
    const auto path = WriteBytes(dir.File("code.bin"), CodeFile(AllBlocks()));
    const auto permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                             std::filesystem::perms::group_read;
    std::filesystem::permissions(path, permissions);
    // Windows keeps of them only that the file may be written, which must stay too.
    const auto kept = std::filesystem::status(path).permissions();
#if !defined(_WIN32)
    ASSERT_EQ(kept, permissions);
#endif
    // Five lines show that the file was really rewritten, without which the permissions would stay
    // as a matter of course.
    EXPECT_EQ(Patch(path, FullPatch(2)).size(), 5u);
    EXPECT_EQ(std::filesystem::status(path).permissions(), kept);
}

// Every character the letter table holds.
[[nodiscard]] std::vector<int> TableCharacters()
{
    std::vector<int> characters;
    // An int counter, because a byte would wrap from 255 to 0 and the loop would not end. The
    // position that CharToCode fills in is not needed here.
    for (int ch = 0; ch < 256; ++ch) {
        int position = 0;
        if (kalivo::CharToCode(static_cast<std::uint8_t>(ch), position))
            characters.push_back(ch);
    }
    return characters;
}

class LetterRoundTrip : public testing::TestWithParam<int> {};

// Takes a character to its code, through a patched file, and back to a character, for each entry
// of the table.
TEST_P(LetterRoundTrip, PatchedLetterReadsBack)
{
    const int ch = GetParam();
    const TTempFolder dir;
    const auto path = WriteBytes(dir.File("code.bin"), CodeFile({{kMarkerLetters, Raw({72, 72})}}));
    const std::uint8_t code = kalivo::LetterFieldCode(FirstChar(ch), kalivo::kDefaultLetterJD, 72);
    TWristappPatch patch;
    patch.Letters = kalivo::LetterCodes{code, code};
    EXPECT_EQ(Patch(path, patch), (TLines{patch_line::kJulian, patch_line::kWeek}));

    const auto contents = kalivo::ReadWristapp(path);
    ASSERT_TRUE(contents.Letters);
    // Characters are compared and not codes, since a character can have two codes, as the dollar
    // sign has with 40 and 69.
    EXPECT_EQ(int(kalivo::CodeToChar(contents.Letters->at(0))), ch);
    EXPECT_EQ(int(kalivo::CodeToChar(contents.Letters->at(1))), ch);
}

INSTANTIATE_TEST_SUITE_P(WristappFile, LetterRoundTrip, testing::ValuesIn(TableCharacters()),
                         [](const testing::TestParamInfo<int>& info) {
                             char name[8];
                             // Test names may hold only letters, digits and underscores, so a
                             // character such as the dollar sign appears as its number, 0x24.
                             std::snprintf(name, sizeof name, "0x%02X", info.param);
                             return std::string(name);
                         });

// What a letter field holds, the letter that stands for an empty field, the code the wristapp had
// there, and the code to be stored.
struct TLetterField {
    const char* Name;
    int FirstChar; // -1: an empty field
    int DefaultChar;
    int CodeRead;
    int Expected;
};

class LetterFieldCode : public testing::TestWithParam<TLetterField> {};

TEST_P(LetterFieldCode, OfTheFieldAsShown)
{
    const TLetterField& param = GetParam();
    EXPECT_EQ(int(kalivo::LetterFieldCode(FirstChar(param.FirstChar), static_cast<std::uint8_t>(param.DefaultChar),
                                          static_cast<std::uint8_t>(param.CodeRead))),
              param.Expected);
}

// When the code read already shows as the field's character, it is kept: a dollar over 69 stays
// 69, but over 50 it takes the first code, 40. A character outside the table, such as a small
// letter, also keeps the code read. An empty field counts as its default letter, so D gives 14.
INSTANTIATE_TEST_SUITE_P(WristappFile, LetterFieldCode,
                         testing::ValuesIn(std::vector<TLetterField>{
                             {"EmptyJulianDateField", -1, 'D', 50, 14},
                             {"EmptyWeekNumberField", -1, 'W', 50, 33},
                             {"A", 'A', 'D', 50, 11},
                             {"DollarTakesItsFirstCode", '$', 'D', 50, 40},
                             {"DollarReadAsItsSecondCodeKeepsIt", '$', 'D', 69, 69},
                             {"BlankReadPastTheTableKeepsTheCode", ' ', 'D', 90, 90},
                             {"BlankOverACodeOfTheTable", ' ', 'D', 50, 10},
                             {"EmptyFieldOverItsDefaultsCode", -1, 'D', 14, 14},
                             {"DegreeSign", 0xB0, 'D', 50, 85},
                             {"ShownFillerKeepsTheCodeRead", kalivo::kFillerChar, 'D', 72, 72},
                             {"SmallLetterKeepsTheCodeRead", 'a', 'W', 33, 33},
                             {"FillerByteKeepsTheCodeRead", kalivo::kFillerByte, 'D', 80, 80},
                         }),
                         NameOf<TLetterField>);

// A letter the user gave takes the table's code, even where the field showed it for another code.
class TypedLetterCode : public testing::TestWithParam<TLetterField> {};

// Unlike LetterFieldCode, this does not keep a code just because it shows as the same character.
TEST_P(TypedLetterCode, IsTheTablesCode)
{
    const TLetterField& param = GetParam();
    EXPECT_EQ(int(kalivo::TypedLetterCode(FirstChar(param.FirstChar), static_cast<std::uint8_t>(param.DefaultChar),
                                          static_cast<std::uint8_t>(param.CodeRead))),
              param.Expected);
}

// The first two rows give 90 and 69 in the table above, but 10 and 40 here. The filler has no code
// of its own to take, so there the code read still stays.
INSTANTIATE_TEST_SUITE_P(WristappFile, TypedLetterCode,
                         testing::ValuesIn(std::vector<TLetterField>{
                             {"BlankOverACodePastTheTable", ' ', 'D', 90, 10},
                             {"DollarOverItsSecondCode", '$', 'D', 69, 40},
                             {"AOverA", 'A', 'W', 11, 11},
                             {"EmptyFieldOverACodePastTheTable", -1, 'W', 200, 33},
                             {"ShownFillerKeepsTheCodeRead", kalivo::kFillerChar, 'D', 72, 72},
                         }),
                         NameOf<TLetterField>);

} // namespace
