// The journal of a Write: what it writes reads back the same, whatever the names hold, and a journal
// cut anywhere (a power cut before it was flushed) is never taken for one.
#include "wristapp/WriteJournal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using kalivo::TJournalEntry;

// Goes through char8_t so that the bytes are read as UTF-8 on every platform; a path made from
// plain chars would be read in the native narrow encoding, which on Windows need not be UTF-8.
[[nodiscard]] fs::path Utf8Path(const std::string& text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

// Name becomes the end of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct TJournalCase {
    const char* Name;
    std::vector<TJournalEntry> Entries;
};

class JournalReadsBack : public testing::TestWithParam<TJournalCase> {};

TEST_P(JournalReadsBack, AsWrittenAndNeverWhenCut)
{
    const std::vector<TJournalEntry>& entries = GetParam().Entries;
    const std::string text = kalivo::FormatJournal(entries);
    // The parser returns an optional, so this fails both on a refusal and on entries that differ
    // or change order.
    EXPECT_EQ(kalivo::ParseJournal(text), entries);
    // One line per file between the first and the last, whatever the names hold.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<std::ptrdiff_t>(entries.size() + 2));
    // The lengths run from nothing to all but the last character, so even a journal that lacks
    // just its final line feed has to be refused.
    for (std::size_t length = 0; length < text.size(); ++length)
        EXPECT_EQ(kalivo::ParseJournal(std::string_view(text).substr(0, length)), std::nullopt) << "cut at " << length;
}

const TJournalEntry kPair[] = {
    {Utf8Path("/app/kalivo_par_018.bin"), "kalivo_par_018.bin.kalivo-Ab3xYz.tmp", "kalivo_par_018.bin.kalivo-Q9zzzz.tmp",
     2049, 131},
    {Utf8Path("/app/kalivo_code_018.bin"), "kalivo_code_018.bin.kalivo-000000.tmp", "", 2049, 132},
};

// The names hold what the format itself uses: tabs between fields, line feeds between lines and
// percent signs for escapes. A literal %41 has to come back as those three characters, not as A.
// The number 18446744073709551615 is the largest that 64 unsigned bits hold.
INSTANTIATE_TEST_SUITE_P(
    WriteJournal, JournalReadsBack,
    testing::Values(
        TJournalCase{"TheRegeneratedPair", {kPair[0], kPair[1]}},
        TJournalCase{"NamesWithTabsLineFeedsAndPercentSigns",
                     {{Utf8Path("/watch\tfolder/code\n%41.bin"), Utf8Path("x\r.tmp"), Utf8Path("%%"), 1, 2}}},
        TJournalCase{"NamesBeyondAscii",
                     {{Utf8Path("/Uhr \xc3\xa4\xc3\xb6\xc3\xbc \xc3\x9f/kalivo_code_018.bin"), Utf8Path(".kalivo-0badf00d-Ab3xYz.tmp"),
                       Utf8Path("-x"), 18446744073709551615u, 0}}},
        TJournalCase{"NoFile", {}}),
    [](const testing::TestParamInfo<TJournalCase>& info) { return std::string(info.param.Name); });

TEST(WriteJournal, OtherTextIsNoJournal)
{
    // Each text breaks one rule: nothing at all, another number in the first line, a last field
    // without its colon, a letter in place of a number, an escape with one digit, and a second end
    // line.
    for (const std::string& text : {std::string(), std::string("kalivo-journal 2\nend\n"),
                                   std::string("kalivo-journal 1\nfile\t/a\tb\t-\t1\nend\n"),
                                   std::string("kalivo-journal 1\nfile\t/a\tb\t-\t1:x\nend\n"),
                                   std::string("kalivo-journal 1\nfile\t/a%4\tb\t-\t1:2\nend\n"),
                                   std::string("kalivo-journal 1\nend\nend\n")})
        EXPECT_EQ(kalivo::ParseJournal(text), std::nullopt) << text;
}

} // namespace
