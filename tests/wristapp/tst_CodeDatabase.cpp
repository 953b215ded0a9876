/*
 * Checks two readers of a code database laid out as little bytes-by-hand samples. Database()
 * builds a sound sample of 21 bytes, and the case tables spoil one thing at a time in it.
 * ReadDatabaseLayout is asked for a whole database and gives nothing when a bound is broken, while
 * WalkRecordTable takes a record count from its caller and keeps the sound records that come
 * before the first fault. Record addresses count from the start of the address table at offset 7,
 * so address 4 means byte 11.
 */
#include "core/CodeBytes.h"
#include "wristapp/CodeDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Puts the low byte first, so 21 becomes the bytes 21, 0.
[[nodiscard]] TBytes U16(int value)
{
    return Raw({value & 0xFF, value >> 8});
}

// A database of two records (sizes 4 and 6) right after its address table: 7 + 4 + 4 + 6 = 21
// bytes. `databaseSize` and `count` stand in for the header's own words; `trailer` follows it in
// the file, outside the database.
[[nodiscard]] TBytes Database(int databaseSize = 21, int count = 2, int firstSize = 4, const TBytes& trailer = {})
{
    // With the default sizes, the addresses 4 and 8 lead to the size words at bytes 11 and 15. A
    // record's size counts its own two-byte size word, which is why the filler is two bytes
    // shorter than the size.
    return U16(64) + U16(databaseSize) + Raw({2}) + U16(count) + U16(4) + U16(4 + firstSize) + U16(firstSize) +
           Filler(std::max(firstSize - 2, 0)) + U16(6) + Filler(4, 1) + trailer;
}

struct TLayoutCase {
    const char* Name;
    TBytes Bytes;
    bool IsDatabase;
};

// The refused sizes sit right at their bounds: a database of 22 in a file of 21 bytes, a database
// of 10 when header and table need 7 + 4 = 11, and one of 20 when the second record ends at 21. A
// count of 0 is refused too.
[[nodiscard]] std::vector<TLayoutCase> LayoutCases()
{
    return {
        {"Sound", Database(), true},
        {"SoundWithBytesAfterIt", Database(21, 2, 4, Filler(40)), true},
        {"NoRecord", Database(21, 0), false},
        {"ShorterThanItsHeader", TBytes(6, 0), false},
        {"DatabaseLongerThanTheFile", Database(22), false},
        {"TableLongerThanTheDatabase", Database(10), false},
        // Inside the file, but past the end the header gives: the database, not the file, bounds a record.
        {"RecordPastTheDatabaseInsideTheFile", Database(20, 2, 4, Filler(40)), false},
        {"RecordSizeBelowItsOwnWord", Database(21, 2, 1), false},
    };
}

class ReadsLayout : public testing::TestWithParam<TLayoutCase> {};

TEST_P(ReadsLayout, OnlyOfADatabaseWhollyInsideItsBytes)
{
    EXPECT_EQ(kalivo::ReadDatabaseLayout(GetParam().Bytes).has_value(), GetParam().IsDatabase);
}

INSTANTIATE_TEST_SUITE_P(CodeDatabase, ReadsLayout, testing::ValuesIn(LayoutCases()),
                         [](const testing::TestParamInfo<TLayoutCase>& info) { return std::string(info.param.Name); });

TEST(CodeDatabase, LayoutHoldsTheHeaderAndEveryRecord)
{
    const std::optional<kalivo::TDatabaseLayout> layout = kalivo::ReadDatabaseLayout(Database());
    // Stops here when there is no layout, as the lines below dereference it; the size check
    // further down guards the indexing in the same way.
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->AllocationSize, 64);
    EXPECT_EQ(layout->DatabaseSize, 21);
    EXPECT_EQ(layout->HeaderSize, 2);
    ASSERT_EQ(layout->Records.size(), 2U);
    EXPECT_EQ(layout->Records[0].Address, 4);
    EXPECT_EQ(layout->Records[0].Size, 4);
    EXPECT_EQ(layout->Records[1].Address, 8);
    EXPECT_EQ(layout->Records[1].Size, 6);
}

struct TWalkCase {
    const char* Name;
    TBytes Bytes;
    std::size_t Count;
    kalivo::TRecordFault Fault;
    std::size_t SoundRecords;
    std::uint16_t FaultySize;
};

// The count is separate from the one in the header: 1 stops the walk after one sound record, and 8
// needs 7 + 16 = 23 bytes of the 21. FaultySize is the size word read from the bad record, and
// stays 0 when no such word was reached.
[[nodiscard]] std::vector<TWalkCase> WalkCases()
{
    using kalivo::TRecordFault;
    TBytes farAddress = Database();
    farAddress[9] = 0xF0; // the second address far past the end
    farAddress[10] = 0xFF;
    TBytes runsPast = Database();
    // Byte 15 is the low byte of the second size word, so that record would cover bytes 15 to 21
    // while the last byte is 20.
    runsPast[15] = 7; // the second record one byte longer than the bytes
    return {
        {"Sound", Database(), 2, TRecordFault::None, 2, 0},
        {"FewerThanTheTable", Database(), 1, TRecordFault::None, 1, 0},
        {"TablePastTheEnd", Database(), 8, TRecordFault::TablePastEnd, 0, 0},
        {"SizeWordPastTheEnd", farAddress, 2, TRecordFault::StartsPastEnd, 1, 0},
        {"SizeBelowItsOwnWord", Database(21, 2, 1), 2, TRecordFault::SmallerThanSizeWord, 0, 1},
        {"RecordPastTheEnd", runsPast, 2, TRecordFault::RunsPastEnd, 1, 7},
    };
}

class WalksRecordTable : public testing::TestWithParam<TWalkCase> {};

TEST_P(WalksRecordTable, UpToTheFirstFault)
{
    const kalivo::TRecordWalk walk = kalivo::WalkRecordTable(GetParam().Bytes, GetParam().Count);
    EXPECT_EQ(walk.Fault, GetParam().Fault);
    EXPECT_EQ(walk.Records.size(), GetParam().SoundRecords);
    EXPECT_EQ(walk.FaultySize, GetParam().FaultySize);
}

INSTANTIATE_TEST_SUITE_P(CodeDatabase, WalksRecordTable, testing::ValuesIn(WalkCases()),
                         [](const testing::TestParamInfo<TWalkCase>& info) { return std::string(info.param.Name); });

} // namespace
