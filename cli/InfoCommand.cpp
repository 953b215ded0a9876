// info: what a code file holds, block by block, and its code database when it begins with one.
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/InfoJson.h"
#include "cli/Letters.h"
#include "cli/OptionNames.h"
#include "cli/PatternArt.h"
#include "cli/PatternSources.h"
#include "cli/StandardStreams.h"
#include "wristapp/CodeBlocks.h"
#include "wristapp/CodeDatabase.h"
#include "wristapp/Detection.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"
#include "wristapp/WristappFile.h"

#include <array>
#include <cstdio>
#include <string>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

// PatternArt receives these next to the day patterns, so their order has to follow the patterns'
// own, with Sunday at index 0.
constexpr std::array<std::string_view, kDayCount> kDayTitles{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                             "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, kDigitCount> kDigitTitles{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

[[nodiscard]] std::string Missing(std::string_view why)
{
    return "missing (" + std::string(why) + ")";
}

// Two facts come from one block, and each gets its line whatever is missing, so readers of the
// output find both lines for any file. Without a marker both are reported missing for that reason;
// with one, each fact has its own length test below.
void PrintVersion(std::span<const std::uint8_t> bytes, const TConsole& console)
{
    const auto block = ReadVersionBlock(bytes);
    const std::string marker = "\"" + std::string(kMarkerVersion) + "\"";
    if (!block) {
        console.Line("Version: " + Missing("no " + marker + " marker"));
        console.Line("Selected watches: " + Missing("no " + marker + " marker"));
        return;
    }
    // The version takes two bytes. A file that stops right after the marker, or one byte later, is
    // reported as cut short instead of being indexed past its end.
    if (block->size() < 2) {
        console.Line("Version: " + Missing("the file ends after " + marker));
    } else {
        const int major = (*block)[0];
        const int minor = (*block)[1];
        const bool accepted = major == kAcceptedMajor && minor == kAcceptedMinor;
        console.Line("Version: " + std::to_string(major) + "." + std::to_string(minor) +
                     (accepted ? "" : " (not the accepted version)"));
    }
    // The count needs the whole block, since kCountOffset is read from it. A block that is long
    // enough for the version but shorter than kVersionBlockSize therefore still shows its version
    // above and only the count is missing.
    if (block->size() < kVersionBlockSize)
        console.Line("Selected watches: " + Missing("the file ends after " + marker));
    else
        console.Line("Selected watches: " + std::to_string((*block)[kCountOffset]));
}

// Both codes sit in one optional, so they are present or missing together. Index 0 is the julian
// date's letter and index 1 the week number's; InfoJson relies on the same order.
void PrintLetters(const std::optional<LetterCodes>& letters, const TConsole& console)
{
    const std::string missing = Missing(MissingBlockText("letters", kMarkerLetters));
    console.Line("Letter for the julian date: " + (letters ? DescribeLetterCode((*letters)[0]) : missing));
    console.Line("Letter for the week number: " + (letters ? DescribeLetterCode((*letters)[1]) : missing));
}

// Count is deduced from the patterns, which lets one function serve the seven days and the ten
// digits. The titles come as a span whose length the compiler does not compare with Count, so the
// caller has to pass one title for each pattern.
template <std::size_t Count>
void PrintPatterns(std::string_view heading, const std::optional<std::array<TLcdMatrix, Count>>& patterns,
                   std::span<const std::string_view> titles, std::string_view block, std::string_view marker,
                   const TConsole& console)
{
    if (!patterns) {
        console.Line(std::string(heading) + ": " + Missing(MissingBlockText(block, marker)));
        return;
    }
    console.Line(std::string(heading) + ":");
    for (const std::string& line : PatternArt(*patterns, titles))
        console.Line(line);
}

void PrintDatabase(const std::vector<std::uint8_t>& bytes, const TConsole& console)
{
    const std::optional<TDatabaseLayout> layout = ReadDatabaseLayout(bytes);
    if (!layout) {
        console.Line("Code database: none at the start of the file");
        return;
    }
    console.Line("Code database:");
    console.Line("Allocation size: " + std::to_string(layout->AllocationSize));
    console.Line("Database size: " + std::to_string(layout->DatabaseSize));
    console.Line("Header size: " + std::to_string(layout->HeaderSize));
    console.Line("Records: " + std::to_string(layout->Records.size()));
    // Large enough for the format below: 20 fixed characters and three 32-bit ints of at most 11
    // characters each make 53, plus the terminating zero.
    char line[64];
    for (std::size_t k = 0; k < layout->Records.size(); ++k) {
        // The widths keep the columns aligned up to record 99 and address 99999; larger numbers
        // only push the line wider. Record 3 at address 272 with size 40 reads "Record  3: Addr=
        // 272 Size=40".
        std::snprintf(line, sizeof line, "Record %2d: Addr=%5d Size=%d", static_cast<int>(k),
                      layout->Records[k].Address, layout->Records[k].Size);
        console.Line(line);
    }
}

} // namespace

// The file is read once and the same bytes go to each reader: the version and the database are
// read from them directly, the letters and patterns through ReadWristapp. A missing block is part
// of the answer and not a failure, so the exit code is still kExitSuccess.
int RunInfo(const TCommandLine& line, const TConsole& console)
{
    RequirePositionals(line, 1, 1, "CODEFILE");
    const fs::path path = PathFromUtf8(line.Positionals.front());
    const std::vector<std::uint8_t> bytes = ReadInputBytes(path);
    // The JSON is written straight to the stream because InfoJson ends it with its own newline.
    // Returning here keeps the text report out of it, so the output parses as a single object.
    if (line.Flag(kJsonFlag)) {
        console.Out << InfoJson(path, bytes);
        return kExitSuccess;
    }
    const TWristappContents contents = ReadWristapp(bytes);
    console.Line("Code file: " + Quoted(path));
    PrintVersion(bytes, console);
    PrintLetters(contents.Letters, console);
    PrintPatterns("Day patterns", contents.Days, kDayTitles, "day-of-week", kMarkerDays, console);
    PrintPatterns("Big digits", contents.Digits, kDigitTitles, "big-digit", kMarkerDigits, console);
    PrintDatabase(bytes, console);
    return kExitSuccess;
}

} // namespace kalivo::cli
