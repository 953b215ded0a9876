// kalivo-fuzz-seeds DIR: writes the seed corpus of every fuzz target into DIR/<target>, made from
// the sample set and from the shapes the tests build by hand (cut blocks, partial markers, short
// templates, both line ends, pictures whose data inflates past their size).
#include "GenerationInput.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/PatternAsText.h"
#include "tools/SampleSet.h"
#include "tools/ZeroPng.h"
#include "wristapp/FileIo.h"
#include "wristapp/Generation.h"
#include "wristapp/WristappFile.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Returned both for a wrong argument count and for an exception, so a caller need only tell zero
// from nonzero.
constexpr int kFailure = 2;

// A literal passed here is measured up to its first zero byte, so a seed that contains one has to
// be built as Bytes instead.
[[nodiscard]] Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Takes its text by value, so the caller's copy keeps its line ends and can still be written as a
// seed of its own. Every carriage return goes, not just those before a line feed.
[[nodiscard]] std::string WithoutCarriageReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

void WriteSeed(const fs::path& corpus, const std::string& target, const std::string& name, const Bytes& bytes)
{
    // Does nothing when the directory is there, so the seeds of a target can be written in any
    // order. Seeds already there under other names are left alone.
    fs::create_directories(corpus / target);
    kalivo::ReplaceFile(corpus / target / name, bytes);
}

void WriteSeed(const fs::path& corpus, const std::string& target, const std::string& name, const std::string& text)
{
    // Goes through the byte overload, so the line ends of the string are passed on as they stand;
    // the line-feeds seeds rely on that.
    WriteSeed(corpus, target, name, BytesOf(text));
}

void WriteCodeFileSeeds(const fs::path& corpus, const Bytes& wristapp)
{
    WriteSeed(corpus, "code_file", "sample-wristapp.bin", wristapp);
    WriteSeed(corpus, "code_file", "sample-code-template.bin", kalivo::SampleCodeTemplate());
    // The first K starts a match that fails at the second character, while KV10D itself starts at
    // index 1. A search that skips past what it has already compared would miss it.
    WriteSeed(corpus, "code_file", "partial-marker-first.bin", BytesOf("KKV10D\x02\x02\x03"));
    // Three blocks, each broken off by the next or by the end: one byte follows KV10S, one follows
    // KV10D and three follow KV10C, 20 bytes in all. The literal is split only to show the blocks.
    WriteSeed(corpus, "code_file", "cut-blocks.bin", BytesOf("KV10SA" "KV10D\x02" "KV10C\x1f\x1f\x1f"));
    WriteSeed(corpus, "code_file", "wrong-version.bin", BytesOf("KV10D\x01\x07\x05"));
}

// JoinGenerationInput packs the watch order and both templates into one input, which the
// generation target takes apart again with SplitGenerationInput. The two must agree on the layout,
// or the seeds no longer mean what their names say.
void WriteGenerationSeeds(const fs::path& corpus)
{
    const Bytes parameters = kalivo::SampleParameterTemplate();
    const Bytes code = kalivo::SampleCodeTemplate();
    // Drops the last byte; the sample template must not be empty, or end() - 1 would be invalid.
    const Bytes shortParameters(parameters.begin(), parameters.end() - 1);
    WriteSeed(corpus, "generation", "all-watches", JoinGenerationInput({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, parameters, code));
    WriteSeed(corpus, "generation", "reversed-watches", JoinGenerationInput({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, parameters, code));
    WriteSeed(corpus, "generation", "big-time-only", JoinGenerationInput({3}, parameters, code));
    // With an empty watch order the target accepts a stopped Write whose last line does not start
    // with "[!] ".
    WriteSeed(corpus, "generation", "no-watch", JoinGenerationInput({}, parameters, code));
    WriteSeed(corpus, "generation", "short-parameters", JoinGenerationInput({1}, shortParameters, code));
    // Needs a code template of at least 40 bytes. What is kept is less than one 64-byte allocation
    // unit.
    WriteSeed(corpus, "generation", "short-code", JoinGenerationInput({2}, parameters, Bytes(code.begin(), code.begin() + 40)));
}

void WritePatternSeeds(const fs::path& corpus, const kalivo::TWristappContents& sample)
{
    // A sample without days still gives seeds, made from blank patterns; the digits below are
    // treated the same way.
    const std::string days = kalivo::FormatDowPatternFile(sample.Days.value_or(kalivo::BlankDays()));
    WriteSeed(corpus, "dow_pattern_file", "sample.gdw", days);
    WriteSeed(corpus, "dow_pattern_file", "line-feeds.gdw", WithoutCarriageReturns(days));
    // Keeps what follows the first line. Without a line feed, find returns npos, and adding 1
    // wraps to 0, so the whole text would be kept.
    WriteSeed(corpus, "dow_pattern_file", "version-1.gdw", days.substr(days.find('\n') + 1));
    // The cut is by character count, so it may fall in the middle of a line: 1000 characters leave
    // 333.
    WriteSeed(corpus, "dow_pattern_file", "cut.gdw", days.substr(0, days.size() / 3));

    const std::string digits = kalivo::FormatBigPatternFile(sample.Digits.value_or(kalivo::BlankDigits()));
    WriteSeed(corpus, "big_pattern_file", "sample.gbd", digits);
    WriteSeed(corpus, "big_pattern_file", "line-feeds.gbd", WithoutCarriageReturns(digits));
    WriteSeed(corpus, "big_pattern_file", "cut.gbd", digits.substr(0, digits.size() / 3));
}

void WriteCharacterSeeds(const fs::path& corpus)
{
    Bytes everyByte(256);
    // The counter is wider than a byte on purpose: a std::uint8_t would wrap from 255 to 0 and the
    // loop would not end.
    for (std::size_t i = 0; i < everyByte.size(); ++i)
        everyByte[i] = static_cast<std::uint8_t>(i);
    WriteSeed(corpus, "characters", "every-byte", everyByte);
    // The euro sign and the last Latin-1 letter as 32-bit code points.
    WriteSeed(corpus, "characters", "code-points", Bytes{0xAC, 0x20, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00});
}

// Pictures whose pixel data inflates to far more than their size needs: refused as soon as it
// passes that, without the decoder growing its buffer for all of it.
// The text of the sample's days and digits as printed, its art in the other alphabets and its bytes
// alone, one pattern of each and a cut set.
void WritePatternTextSeeds(const fs::path& corpus, const kalivo::TWristappContents& sample)
{
    const kalivo::DayPatterns days = sample.Days.value_or(kalivo::BlankDays());
    const kalivo::DigitPatterns digits = sample.Digits.value_or(kalivo::BlankDigits());
    // In the order of DayPatterns, Sunday first, since titles and patterns are matched by
    // position.
    const std::vector<std::string> dayTitles{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::vector<std::string> digitTitles;
    for (int digit = 0; digit < kalivo::kDigitCount; ++digit)
        digitTitles.push_back("Digit " + std::to_string(digit));
    const std::string dayText = kalivo::FormatPatternText(days, dayTitles);
    const std::string digitText = kalivo::FormatPatternText(digits, digitTitles);
    WriteSeed(corpus, "pattern_text", "days.txt", dayText);
    WriteSeed(corpus, "pattern_text", "digits.txt", digitText);
    // Passes a single pattern along with all seven titles.
    WriteSeed(corpus, "pattern_text", "one-day.txt", kalivo::FormatPatternText(std::span(days).first(1), dayTitles));
    WriteSeed(corpus, "pattern_text", "cut-digits.txt", digitText.substr(0, digitText.size() / 3));
    std::string crosses = dayText;
    std::replace(crosses.begin(), crosses.end(), '#', 'X');
    WriteSeed(corpus, "pattern_text", "crosses.txt", crosses);
    // Each dot becomes a digit and a space, so "#.#" turns into "1 0 1 "; other characters, line
    // feeds among them, are copied as they are.
    std::string ones;
    for (const char c : digitText)
        ones += c == '#' ? std::string("1 ") : c == '.' ? std::string("0 ") : std::string(1, c);
    WriteSeed(corpus, "pattern_text", "ones.txt", ones);
    std::string bytes;
    // Collects the text from each "bytes:" through its line feed: found at 10 with the line feed
    // at 30, it takes 21 characters. Searching on from at + 1 keeps the loop from finding the same
    // place again.
    for (std::size_t at = dayText.find("bytes:"); at != std::string::npos; at = dayText.find("bytes:", at + 1))
        bytes += dayText.substr(at, dayText.find('\n', at) - at + 1);
    WriteSeed(corpus, "pattern_text", "day-bytes.txt", bytes);
}

void WritePictureSeeds(const fs::path& corpus)
{
    // 4,194,304 bytes, against the 102 x 5 x 4 = 2,040 that the first picture holds once decoded
    // to four bytes a pixel.
    const std::uint64_t inflated = 4 << 20;
    WriteSeed(corpus, "picture_import", "inflation-bomb.png", kalivo::ZeroPng({102, 5}, inflated));
    WriteSeed(corpus, "picture_import", "interlaced-inflation-bomb.png",
              kalivo::ZeroPng({89, 11, 16, 6, true}, inflated));
}

} // namespace

// Installs the sample set in a temporary directory, then derives the seeds from its code file. Any
// exception ends the run with a message, leaving the seeds written so far in place.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: kalivo-fuzz-seeds DIR\n";
        return kFailure;
    }
    try {
        const fs::path corpus(argv[1]);
        const fs::path sampleDir = fs::temp_directory_path() / "kalivo-fuzz-seeds";
        // Clears what a run that ended in an exception left behind, since the removal at the end
        // is then skipped. A directory that does not exist is no error here.
        fs::remove_all(sampleDir);
        kalivo::InstallSampleSet(sampleDir);
        const fs::path wristapp = sampleDir / kalivo::kCodeFileName;
        WriteCodeFileSeeds(corpus, kalivo::ReadFileBytes(wristapp));
        WriteGenerationSeeds(corpus);
        WritePatternSeeds(corpus, kalivo::ReadWristapp(wristapp));
        WriteCharacterSeeds(corpus);
        WritePatternTextSeeds(corpus, kalivo::ReadWristapp(wristapp));
        WritePictureSeeds(corpus);
        // Has to come last, because the code file is read again for the pattern text seeds.
        fs::remove_all(sampleDir);
    } catch (const std::exception& error) {
        std::cerr << "kalivo-fuzz-seeds: " << error.what() << '\n';
        return kFailure;
    }
    return 0;
}
