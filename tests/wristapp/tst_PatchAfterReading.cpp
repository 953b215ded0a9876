/*
 * Checks how PatchAfterReading combines what was read from a wristapp with what the user gave.
 * With TBlocksPatched::All, a pattern or letter block that was not given falls back to the one
 * read and then to a default. With TBlocksPatched::Given, a block that was not given is left out
 * of the patch. The letters need the most cases, because a character shown in a field does not
 * always lead back to the code it came from.
 */
#include "lcd/LcdMatrix.h"
#include "lcd/Utils.h"
#include "wristapp/WristappFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using kalivo::LetterCodes;
using kalivo::TBlocksPatched;
using kalivo::TLetterGiven;
using kalivo::TPatchGiven;
using kalivo::TWristappContents;
using kalivo::TWristappPatch;

namespace {

// A code past the table: it shows a blank, whose own code in the table is another.
constexpr std::uint8_t kPastTheTable = 90;
// Differs from the codes of the default letters, so a result that kept it can be told from one
// that fell back.
constexpr std::uint8_t kCodeReadJD = 72;

// CharToCode gives a position counted from 1 while codes count from 0, so position 1 is code 0.
// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
[[nodiscard]] std::uint8_t TableCode(std::uint8_t ch)
{
    int position = 0;
    EXPECT_TRUE(kalivo::CharToCode(ch, position));
    return static_cast<std::uint8_t>(position - 1);
}

// A single dot is enough to tell patterns that were read from blank ones.
[[nodiscard]] kalivo::DayPatterns MarkedDays()
{
    kalivo::DayPatterns days = kalivo::BlankDays();
    days[2].SetDot(1, 3, true);
    return days;
}

[[nodiscard]] kalivo::DigitPatterns MarkedDigits()
{
    kalivo::DigitPatterns digits = kalivo::BlankDigits();
    digits[7].SetDot(4, 2, true);
    return digits;
}

// Stands for a wristapp of which the days, digits and letters have all been read.
[[nodiscard]] TWristappContents ReadAll()
{
    TWristappContents read;
    read.Days = MarkedDays();
    read.Digits = MarkedDigits();
    read.Letters = LetterCodes{kCodeReadJD, kPastTheTable};
    return read;
}

// A letter left as nullopt was not given at all, which differs from a given field that is empty.
[[nodiscard]] TPatchGiven GivenLetters(std::optional<TLetterGiven> jd, std::optional<TLetterGiven> wn)
{
    TPatchGiven given;
    given.Letters = {jd, wn};
    return given;
}

// Expected without a value means that the patch must leave the letter block alone.
struct TLetterCase {
    const char* Name;
    TWristappContents Read;
    TPatchGiven Given;
    TBlocksPatched Blocks;
    std::optional<LetterCodes> Expected;
};

// A field that was not typed in and still shows the character of the code read keeps that code, so
// 90 survives although it shows as a blank. Once typed, the same blank becomes the table's own
// code for it. A given but empty field goes back to its default letter. As both letters share one
// block, patching one of them writes the other with the code read.
[[nodiscard]] std::vector<TLetterCase> LetterCases()
{
    const std::uint8_t blank = kalivo::CodeToChar(kPastTheTable);
    const std::uint8_t shownJD = kalivo::CodeToChar(kCodeReadJD);
    const LetterCodes defaults{TableCode('D'), TableCode('W')};
    return {
        {"WriteWithNothingReadPatchesTheDefaults", {}, {}, TBlocksPatched::All, defaults},
        {"WriteKeepsTheCodesRead", ReadAll(), {}, TBlocksPatched::All, LetterCodes{kCodeReadJD, kPastTheTable}},
        {"FieldShowingWhatWasReadKeepsTheCode", ReadAll(),
         GivenLetters(TLetterGiven{shownJD, false}, TLetterGiven{blank, false}), TBlocksPatched::All,
         LetterCodes{kCodeReadJD, kPastTheTable}},
        {"TypedFieldGivesTheTablesCode", ReadAll(), GivenLetters(std::nullopt, TLetterGiven{blank, true}),
         TBlocksPatched::All, LetterCodes{kCodeReadJD, TableCode(blank)}},
        {"FieldChangedGivesTheTablesCode", ReadAll(), GivenLetters(TLetterGiven{'Q', false}, std::nullopt),
         TBlocksPatched::All, LetterCodes{TableCode('Q'), kPastTheTable}},
        {"EmptyFieldGivesItsDefault", ReadAll(), GivenLetters(std::nullopt, TLetterGiven{std::nullopt, false}),
         TBlocksPatched::All, LetterCodes{kCodeReadJD, TableCode('W')}},
        {"PatchOfNoLetterLeavesTheBlock", ReadAll(), {}, TBlocksPatched::Given, std::nullopt},
        {"PatchOfOneLetterKeepsTheOther", ReadAll(), GivenLetters(std::nullopt, TLetterGiven{'Z', true}),
         TBlocksPatched::Given, LetterCodes{kCodeReadJD, TableCode('Z')}},
    };
}

class PatchesLetters : public testing::TestWithParam<TLetterCase> {};

TEST_P(PatchesLetters, AsTheRulesOfTheFieldsAndTheOptionsSay)
{
    const TWristappPatch patch = kalivo::PatchAfterReading(GetParam().Read, GetParam().Given, GetParam().Blocks);
    EXPECT_EQ(patch.Letters, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(PatchAfterReading, PatchesLetters, testing::ValuesIn(LetterCases()),
                         [](const testing::TestParamInfo<TLetterCase>& info) { return std::string(info.param.Name); });

TEST(PatchAfterReading, WriteTakesEachPatternBlockGivenOrReadOrBlank)
{
    // If the marked patterns were equal to the blank ones, the checks below could not tell which
    // source was used.
    ASSERT_NE(MarkedDays(), kalivo::BlankDays());
    ASSERT_NE(MarkedDigits(), kalivo::BlankDigits());
    TPatchGiven given;
    // Blank days are given on purpose: they must win over the marked days that were read, and not
    // be taken for days that were not given.
    given.Days = kalivo::BlankDays();
    const TWristappPatch patch = kalivo::PatchAfterReading(ReadAll(), given, TBlocksPatched::All);
    EXPECT_EQ(patch.Days, kalivo::BlankDays());
    EXPECT_EQ(patch.Digits, MarkedDigits());
    EXPECT_FALSE(patch.Count); // Write's own

    // With neither a read nor a given block, the blank patterns are written.
    const TWristappPatch nothingRead = kalivo::PatchAfterReading({}, {}, TBlocksPatched::All);
    EXPECT_EQ(nothingRead.Days, kalivo::BlankDays());
    EXPECT_EQ(nothingRead.Digits, kalivo::BlankDigits());
}

TEST(PatchAfterReading, PatchTakesOnlyTheBlocksGiven)
{
    TPatchGiven given;
    // The digits given are blank and those read are marked, so the result shows that the given
    // ones were taken.
    given.Digits = kalivo::BlankDigits();
    given.Count = 4;
    const TWristappPatch patch = kalivo::PatchAfterReading(ReadAll(), given, TBlocksPatched::Given);
    // The days and letters were read but not given, so this patch must not touch them.
    EXPECT_FALSE(patch.Days);
    EXPECT_FALSE(patch.Letters);
    EXPECT_EQ(patch.Count, 4);
    EXPECT_EQ(patch.Digits, kalivo::BlankDigits());
}

} // namespace
