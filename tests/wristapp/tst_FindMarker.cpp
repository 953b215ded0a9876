/*
 * Checks what FindMarker returns for a marker at many places in a byte array: the position of its
 * first byte counted from 1, or 0 when the marker is not there whole. A table of byte arrays
 * drives the search directly in memory. The remaining tests go through FindInFile, which reads a
 * path in a temporary folder and searches what it got, so they cover the reading too: a missing
 * file, a folder, a file that must stay unchanged and a read-only one.
 */
#include "core/CodeBytes.h"
#include "core/TempFolder.h"
#include "core/Unwritable.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"

#include <gtest/gtest.h>

#include <string>

using kalivo::FindMarker;
using kalivo::kMarkerDays;
using kalivo::kMarkerVersion;

namespace {

// Far into the bytes, where a search that works piece by piece would cross a boundary.
constexpr int kChunk = 65536;

// The search as every reader of the installed wristapp does it: the file's bytes, none when missing.
[[nodiscard]] int FindInFile(const std::filesystem::path& path, std::string_view marker)
{
    // A path that gives no bytes becomes an empty array, and so the answer 0; an IoError from the
    // read passes through to the caller.
    return FindMarker(kalivo::ReadWristappFile(path).value_or(std::vector<std::uint8_t>()), marker);
}

struct TOccurrence {
    const char* Name;
    TBytes Bytes;
    int Expected;
};

// Expected is the number of bytes before the marker plus one. With kChunk - 2 bytes in front, the
// marker starts at index 65534, which is position 65535, and its five bytes lie on both sides of
// index 65536.
[[nodiscard]] std::vector<TOccurrence> Occurrences()
{
    const TBytes marker = Text(kMarkerVersion);
    const TBytes x = Text("x");
    return {
        {"AtTheStart", marker + Raw({2, 2}), 1},
        {"AtTheVeryEnd", Text("abc") + marker, 4},
        {"AfterAPartialCopyOfItself", Text("K") + marker, 2},
        {"AfterALongerPartialCopy", Text("KV1") + marker, 4},
        {"AfterACopyBrokenAtItsLastByte", Text("KV10") + marker, 5},
        {"TwiceGivesTheFirst", Text("xx") + marker + Text("yy") + marker, 3},
        {"AfterBinaryBytes", Raw({0, 0xFF, 0x80}) + marker, 4},
        {"AnotherMarkerOnly", Text(kMarkerDays) + Raw({2, 2}), 0},
        {"OneByteShort", Text("xKV10"), 0},
        {"EmptyFile", TBytes(), 0},
        {"ShorterThanTheMarker", Text("KV1"), 0},
        {"AcrossTheChunkBoundary", TBytes(kChunk - 2, 'x') + marker, kChunk - 1},
        {"RightAfterTheFirstChunk", TBytes(kChunk, 'x') + marker, kChunk + 1},
        {"PartialCopyAcrossTheChunkBoundary", TBytes(kChunk - 3, 'x') + Text("K") + marker, kChunk - 1},
    };
}

class FindsFirstOccurrence : public testing::TestWithParam<TOccurrence> {};

TEST_P(FindsFirstOccurrence, InTheBytes)
{
    EXPECT_EQ(FindMarker(GetParam().Bytes, kMarkerVersion), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(FindMarker, FindsFirstOccurrence, testing::ValuesIn(Occurrences()),
                         [](const testing::TestParamInfo<TOccurrence>& info) { return std::string(info.param.Name); });

class AbsentFileGivesZero : public testing::TestWithParam<bool> {};

TEST_P(AbsentFileGivesZero, ForAMissingFileOrAFolder)
{
    const TTempFolder dir;
    const std::filesystem::path name = dir.File("KV10D");
    // The folder takes the very name looked for, so the path exists but has no bytes to read.
    if (GetParam()) {
        ASSERT_TRUE(std::filesystem::create_directory(name));
    }
    EXPECT_EQ(FindInFile(name, kMarkerVersion), 0);
}

INSTANTIATE_TEST_SUITE_P(FindMarker, AbsentFileGivesZero, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FolderOfThatName" : "MissingFile");
                         });

TEST(FindMarker, LeavesFileUnchanged)
{
    const TTempFolder dir;
    const TBytes bytes = Filler(100) + Text(kMarkerVersion) + Filler(100);
    const auto path = WriteBytes(dir.File("code.bin"), bytes);
    // 100 filler bytes come first, so the marker starts at position 101.
    EXPECT_EQ(FindInFile(path, kMarkerVersion), 101);
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST(FindMarker, ReadOnlyFileThrows)
{
    const TTempFolder dir;
    const auto path = WriteBytes(dir.File("code.bin"), Text(kMarkerVersion) + Raw({2, 2}));
    const TUnwritable unwritable(path);
    if (!unwritable.Holds())
        GTEST_SKIP() << "neither permissions nor the immutable flag make a file read-only here";
    // Try and catch instead of EXPECT_THROW, because the text of the error must also name the
    // path.
    try {
        (void)FindInFile(path, kMarkerVersion);
        FAIL() << "no IoError";
    } catch (const kalivo::IoError& error) {
        EXPECT_NE(std::string(error.what()).find(kalivo::PathText(path)), std::string::npos);
    }
}

} // namespace
