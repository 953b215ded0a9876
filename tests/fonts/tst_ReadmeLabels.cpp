// README shows every language's three-letter labels as the font draws them: a letter redrawn in
// the font, or a label changed, shows there too.
#include "fonts/DayLanguages.h"
#include "fonts/Utf8.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives no lines rather than an error; the test asserts on that.
// KALIVO_SOURCE_DIR must be a string literal, as it is joined to the path at compile time.
[[nodiscard]] std::vector<std::string> ReadmeLines()
{
    std::ifstream in(KALIVO_SOURCE_DIR "/README.md");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The seven patterns side by side, two spaces apart, as README draws them.
[[nodiscard]] std::vector<std::string> Art(const kalivo::DayPatterns& patterns)
{
    // Each row starts with the four spaces that indent the heading too, so rows compare with
    // README's lines as they stand.
    std::vector<std::string> rows(kalivo::kDayRows, "    ");
    for (std::size_t d = 0; d < patterns.size(); ++d)
        for (int r = 0; r < kalivo::kDayRows; ++r) {
            rows[r] += d == 0 ? "" : "  ";
            for (int c = 0; c < kalivo::kDayColumns; ++c)
                rows[r] += patterns[d].GetDot(c, r) ? '#' : '.';
        }
    return rows;
}

// Language points into what DayLanguages() returns, which must outlive the tests.
struct TLanguageCase {
    std::string Name;
    const kalivo::TDayLanguage* Language;
};

class ReadmeLabels : public testing::TestWithParam<TLanguageCase> {};

TEST_P(ReadmeLabels, AreDrawnAsTheFontDrawsThem)
{
    const kalivo::TDayLanguage& language = *GetParam().Language;
    const kalivo::TDayLabels labels = kalivo::LabelsFor(language, kalivo::ThreeLetterFont());
    // Built as README writes it: indent, code, name, colon, then each label after a space. Only
    // the line's start is compared, so text may follow the labels.
    std::string heading = "    " + std::string(language.Code) + "  " + std::string(language.Name) + ":";
    for (const std::u32string& label : labels)
        heading += " " + kalivo::ToUtf8(label);

    const std::vector<std::string> lines = ReadmeLines();
    ASSERT_FALSE(lines.empty()) << "README.md is not readable";
    std::size_t at = 0;
    while (at < lines.size() && !lines[at].starts_with(heading))
        ++at;
    // Covers two failures: a heading not found leaves `at` at the line count, and one too near the
    // end lacks its rows. With five rows, a heading at index 10 needs at least 16 lines, which
    // keeps the index below in range.
    ASSERT_LT(at + kalivo::kDayRows, lines.size()) << "README lacks \"" << heading << "\"";
    const std::vector<std::string> art = Art(kalivo::DayLabelPatterns(kalivo::ThreeLetterFont(), labels));
    // Expected rather than asserted, so one run reports every row that differs.
    for (int r = 0; r < kalivo::kDayRows; ++r)
        EXPECT_EQ(lines[at + 1 + r], art[r]) << heading << ", row " << r;
}

[[nodiscard]] std::vector<TLanguageCase> LanguageCases()
{
    std::vector<TLanguageCase> cases;
    // The code also becomes the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    for (const kalivo::TDayLanguage& language : kalivo::DayLanguages())
        cases.push_back({std::string(language.Code), &language});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeLabels, testing::ValuesIn(LanguageCases()),
                         [](const testing::TestParamInfo<TLanguageCase>& info) { return info.param.Name; });

} // namespace
