// The file reads, on every kind of thing a path can name: what each gives back, and which of them
// are errors and with what text.
#include "core/TempFolder.h"
#include "core/Unwritable.h"
#include "patterns/BigPatternFile.h"
#include "wristapp/FileHandle.h"
#include "wristapp/FileIo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

// The kind of thing put at the path before the reads; Pipe has a row only where mkfifo exists.
enum class TAt { File, Missing, Folder, Pipe, UnwritableFile };

// The table's sizes follow this constant, while kTooLarge spells the number out, so a change of
// the limit needs a change of that text as well.
constexpr std::size_t kLimit = kalivo::kCodeFileReadLimit;
// What a read gave when it gave the file's bytes or nothing; anything else is an error's text.
const std::string kBytes = "the bytes";
// Nothing is not the same as an empty file, which gives kBytes with no bytes in it.
const std::string kNothing = "nothing";
// "%1" stands for the path.
const std::string kMissing = "Unable to open \"%1\": No such file or directory";
const std::string kIsFolder = "Unable to open \"%1\": Is a directory";
const std::string kIsPipe = "Unable to open \"%1\": it is a named pipe, not a regular file";
// The system's reason, whose words depend on who runs the test (root meets the immutable flag).
const std::string kRefused = "Unable to open \"%1\": ...";
const std::string kTooLarge = "Unable to read \"%1\": it is larger than 1048576 bytes";

// Steps of 7 wrap at 256 and pass through every byte value once in each run of 256: 3, 10, 17, up
// to 255 at index 36, then 6. Zeros, line ends and high bytes are therefore all present in the
// larger files, and a read that altered them would show.
[[nodiscard]] Bytes Content(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

// What the reader of a pattern file keeps of these bytes, as bytes.
[[nodiscard]] Bytes LeadingLinesOf(const Bytes& content)
{
    // The expected text comes from TLeadingLines itself, so the test checks what is read from the
    // file and not the rule that picks the lines.
    kalivo::TLeadingLines lines(kalivo::kBigLinesNeeded);
    (void)lines.Add(std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
    // Both ends of the range come from separate calls of Text(), which works only while each call
    // refers to the same stored characters.
    return Bytes(lines.Text().begin(), lines.Text().end());
}

// Turns the text into bytes so that Outcome can treat this read like the other three; no text
// stays no bytes.
[[nodiscard]] std::optional<Bytes> TryReadLeadingLines(const std::filesystem::path& path)
{
    const std::optional<std::string> text = kalivo::TryReadLeadingLines(path, kalivo::kBigLinesNeeded);
    if (!text)
        return std::nullopt;
    return Bytes(text->begin(), text->end());
}

// Folds the possible endings of a read into one string that a table can hold: the right bytes,
// nothing, or the text of an IoError. Wrong bytes give a text that no row expects, and any other
// exception is left to fail the test.
[[nodiscard]] std::string Outcome(const std::function<std::optional<Bytes>()>& read, const Bytes& content)
{
    try {
        const std::optional<Bytes> bytes = read();
        if (!bytes)
            return kNothing;
        return *bytes == content ? kBytes : "other bytes";
    } catch (const kalivo::IoError& error) {
        return error.what();
    }
}

// The expected outcome, with the path where the text names it; "..." stands for any reason.
[[nodiscard]] std::string Expected(const std::string& outcome, const std::string& path, const std::string& actual)
{
    std::string expected = outcome;
    if (const std::size_t at = expected.find("%1"); at != std::string::npos)
        expected.replace(at, 2, path);
    const std::string anyReason = "...";
    // With the expected text ending in "...", an actual error that has the same beginning and is
    // longer is returned as it is, so the caller's comparison holds. Otherwise the text with the
    // dots is returned and the comparison fails, showing both.
    if (expected.ends_with(anyReason)) {
        const std::string lead = expected.substr(0, expected.size() - anyReason.size());
        if (actual.starts_with(lead) && actual.size() > expected.size())
            return actual;
    }
    return expected;
}

// One row holds a thing at the path and the outcome of each of the four reads on it. Size matters
// only for the two kinds that are files.
struct TWholeFile {
    const char* Name;
    TAt At;
    std::size_t Size;
    std::string ReadFileBytes;
    std::string TryReadFileBytes;
    std::string ReadWristappFile;
    std::string TryReadLeadingLines;
};

// The limit itself is still allowed and one byte more is refused, except by TryReadLeadingLines,
// which stops after the lines it needs. For a missing path only ReadFileBytes gives an error, and
// the same holds for a folder or a pipe. An unwritable file is refused by ReadWristappFile alone.
[[nodiscard]] std::vector<TWholeFile> WholeFiles()
{
    return {
        {"AFile", TAt::File, 1792, kBytes, kBytes, kBytes, kBytes},
        {"AnEmptyFile", TAt::File, 0, kBytes, kBytes, kBytes, kBytes},
        {"AFileOfTheLimit", TAt::File, kLimit, kBytes, kBytes, kBytes, kBytes},
        {"AFilePastTheLimit", TAt::File, kLimit + 1, kTooLarge, kTooLarge, kTooLarge, kBytes},
        {"Missing", TAt::Missing, 0, kMissing, kNothing, kNothing, kNothing},
        {"AFolder", TAt::Folder, 0, kIsFolder, kNothing, kNothing, kNothing},
#if !defined(_WIN32)
        // Opened without waiting for a writer, then refused as no file.
        {"APipe", TAt::Pipe, 0, kIsPipe, kNothing, kNothing, kNothing},
#endif
        {"AnUnwritableFile", TAt::UnwritableFile, 1792, kBytes, kBytes, kRefused, kBytes},
    };
}

class WholeFile : public testing::TestWithParam<TWholeFile> {};

TEST_P(WholeFile, EachReadGivesItsOutcome)
{
    const TWholeFile& param = GetParam();
    const TTempFolder dir;
    const std::filesystem::path path = dir.File("kalivo_code_018.bin");
    const std::string pathText = kalivo::PathText(path);
    const Bytes content = Content(param.Size);
    if (param.At == TAt::File || param.At == TAt::UnwritableFile) {
        WriteBytes(path, content);
    } else if (param.At == TAt::Folder) {
        ASSERT_TRUE(std::filesystem::create_directory(path));
    } else if (param.At == TAt::Pipe) {
#if !defined(_WIN32)
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
#endif
    }
    // Made only after the file has its content, since it could not be written afterwards. It lives
    // to the end of the test so that all four reads meet the same file, and being declared after
    // dir it is destroyed before the folder.
    std::optional<TUnwritable> unwritable;
    if (param.At == TAt::UnwritableFile) {
        unwritable.emplace(path);
        if (!unwritable->Holds())
            GTEST_SKIP() << "no way to make a file unwritable here";
    }

    // The outcome is also handed to Expected, which needs it to accept any reason where a row ends
    // in "...".
    const auto check = [&](const std::string& outcome, const std::string& expected) {
        EXPECT_EQ(outcome, Expected(expected, pathText, outcome));
    };
    check(Outcome([&] { return kalivo::ReadFileBytes(path); }, content), param.ReadFileBytes);
    check(Outcome([&] { return kalivo::TryReadFileBytes(path, kLimit); }, content), param.TryReadFileBytes);
    check(Outcome([&] { return kalivo::ReadWristappFile(path); }, content), param.ReadWristappFile);
    // This read keeps only leading lines, so it is compared with those and not with the whole
    // content.
    check(Outcome([&] { return TryReadLeadingLines(path); }, LeadingLinesOf(content)), param.TryReadLeadingLines);
}

INSTANTIATE_TEST_SUITE_P(FileReads, WholeFile, testing::ValuesIn(WholeFiles()),
                         [](const testing::TestParamInfo<TWholeFile>& info) { return std::string(info.param.Name); });

// A row names one file call to fail by its kind and its place among the calls of that kind.
struct TFailedCall {
    const char* Name;
    kalivo::TFileCall Call;
    int Occurrence;        // which of the read's calls of that kind fails
    std::string Verb;      // how the error begins
    bool TriesGiveNothing; // the Try reads give nothing rather than an error
};

class FailedCallsAreErrors : public testing::TestWithParam<TFailedCall> {};

TEST_P(FailedCallsAreErrors, WithTheSystemsReason)
{
    const TFailedCall& param = GetParam();
    const TTempFolder dir;
    const std::filesystem::path path = dir.File("kalivo_code_018.bin");
    const Bytes content = Content(1792);
    WriteBytes(path, content);
    int seen = 0;
    // The returned number is the error the call fails with, and 0 lets it go ahead. The counter
    // moves only on calls of the wanted kind: for Status with Occurrence 2, the first Status
    // passes, the second gives EIO and later ones pass again.
    kalivo::SetFileCallHookForTests([&](kalivo::TFileCall made, std::size_t&) {
        return made == param.Call && ++seen == param.Occurrence ? EIO : 0;
    });
    const auto failing = [&](const std::function<std::optional<Bytes>()>& read) {
        // Each read counts its own calls, so the counter starts again before each of them.
        seen = 0;
        return Outcome(read, content);
    };
    const std::string error = param.Verb + " \"" + kalivo::PathText(path) + "\": " + std::strerror(EIO);
    const std::string readFileBytes = failing([&] { return kalivo::ReadFileBytes(path); });
    const std::string readWristappFile = failing([&] { return kalivo::ReadWristappFile(path); });
    const std::string tryReadFileBytes = failing([&] { return kalivo::TryReadFileBytes(path, kLimit); });
    const std::string tryReadLeadingLines = failing([&] { return TryReadLeadingLines(path); });
    // The hook refers to local variables and outlives the test unless it is cleared, so it goes as
    // soon as the last outcome is gathered.
    kalivo::SetFileCallHookForTests({});
    EXPECT_EQ(readFileBytes, error);
    // ReadWristappFile gives nothing for a missing file, yet a failing system call must not pass
    // for one.
    EXPECT_EQ(readWristappFile, error);
    // The Try reads give nothing when the file cannot be opened, but once it is open a failed read
    // is an error for them too.
    EXPECT_EQ(tryReadFileBytes, param.TriesGiveNothing ? kNothing : error);
    EXPECT_EQ(tryReadLeadingLines, param.TriesGiveNothing ? kNothing : error);
}

// The look before the open, and the status of the file opened: neither is a missing file.
INSTANTIATE_TEST_SUITE_P(FileReads, FailedCallsAreErrors,
                         testing::ValuesIn(std::vector<TFailedCall>{
                             {"TheLookAtThePath", kalivo::TFileCall::Status, 1, "Unable to open", true},
                             {"TheOpen", kalivo::TFileCall::Open, 1, "Unable to open", true},
                             {"TheStatusOfTheFileOpened", kalivo::TFileCall::Status, 2, "Unable to open", true},
                             {"TheRead", kalivo::TFileCall::Read, 1, "Unable to read", false},
                         }),
                         [](const testing::TestParamInfo<TFailedCall>& info) { return std::string(info.param.Name); });

} // namespace
