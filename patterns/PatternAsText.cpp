/*
 * Writes dot patterns as text that people can read and edit, and reads such text back. The writer
 * gives each pattern an optional title, its rows as characters and the same dots again as hex
 * bytes. The reader splits the text into blocks, sorts each line into bytes, art or ignored text,
 * and builds patterns from a block's art, or from its bytes when it has no art. Where a block has
 * both, they must agree. Input that doesn't fit the requested size throws TPatternTextError, so a
 * caller never gets part of a result.
 */
#include "patterns/PatternAsText.h"

#include "patterns/PatternBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace kalivo {
namespace {

constexpr std::string_view kBytesLabel = "bytes:";

struct TDotPair {
    char Lit;
    char Unlit;
};
// ArtRow tries these in order and a row must keep to one pair, so "#X." is no art. A row of dots
// only, "....", fits the first pair and is all unlit.
constexpr std::array<TDotPair, 5> kDotPairs{{{'#', '.'}, {'X', '.'}, {'x', '.'}, {'*', '.'}, {'1', '0'}}};

[[nodiscard]] bool IsBlank(char c)
{
    // The carriage return counts as blank because Blocks splits at the line feed alone, which
    // leaves it at the end of each CR LF line.
    return c == ' ' || c == '\t' || c == '\r';
}

[[nodiscard]] std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

[[nodiscard]] std::vector<std::string_view> Tokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        std::size_t end = at;
        while (end < line.size() && !IsBlank(line[end]))
            ++end;
        if (end > at)
            tokens.push_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

// Takes exactly two digits of either case, so "3f" gives 3 * 16 + 15 = 63, while "3" or "03F" is
// no byte.
[[nodiscard]] std::optional<std::uint8_t> HexByte(std::string_view token)
{
    if (token.size() != 2)
        return std::nullopt;
    int value = 0;
    for (const char c : token) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return static_cast<std::uint8_t>(value);
}

[[nodiscard]] bool StartsWithBytesLabel(std::string_view line)
{
    // The comparison below runs for the label's full length and would read past the end of a
    // shorter line.
    if (line.size() < kBytesLabel.size())
        return false;
    // Only the line's letters are lowered, so kBytesLabel itself must stay in lower case for
    // "Bytes:" or "BYTES:" to match.
    return std::equal(kBytesLabel.begin(), kBytesLabel.end(), line.begin(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

// The bytes of a line of bytes: "bytes:" and hex, or hex pairs alone.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ByteLine(std::string_view line)
{
    const bool labelled = StartsWithBytesLabel(line);
    if (labelled)
        line.remove_prefix(kBytesLabel.size());
    std::vector<std::uint8_t> bytes;
    for (const std::string_view token : Tokens(line)) {
        const std::optional<std::uint8_t> byte = HexByte(token);
        // The label decides what a bad token means. After "bytes:" it is an error in the data and
        // throws; without the label the line may be art or a title, so the caller goes on to try
        // it as art.
        if (!byte) {
            if (labelled)
                throw TPatternTextError("a line of bytes with \"" + std::string(token) + "\" in it");
            return std::nullopt;
        }
        bytes.push_back(*byte);
    }
    if (bytes.empty() && !labelled)
        return std::nullopt;
    return bytes;
}

// The dots of an art row, blanks left out; none for a line of other characters.
[[nodiscard]] std::optional<std::vector<bool>> ArtRow(std::string_view line)
{
    for (const TDotPair& pair : kDotPairs) {
        std::vector<bool> dots;
        bool fits = true;
        for (const char c : line) {
            if (IsBlank(c))
                continue;
            if (c != pair.Lit && c != pair.Unlit) {
                fits = false;
                break;
            }
            dots.push_back(c == pair.Lit);
        }
        if (fits && !dots.empty())
            return dots;
    }
    return std::nullopt;
}

// One run of lines between blank lines.
struct TBlock {
    // Rows may differ in width here; FromArt checks them, once ParsePatternText has dropped a
    // title that was read as a row.
    std::vector<std::vector<bool>> Art;
    // The bytes of all the block's byte lines, joined in order. They follow the art, since Blocks
    // starts a new block for art that comes after bytes.
    std::vector<std::uint8_t> Bytes;
};

// Describes the art for an error message, such as "art of 7 rows of 4 to 5 dots". The art must not
// be empty, because the shortest and longest rows are dereferenced.
[[nodiscard]] std::string ArtText(const std::vector<std::vector<bool>>& art)
{
    const auto [shortest, longest] = std::minmax_element(
        art.begin(), art.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    const std::string rowsText = std::to_string(art.size()) + (art.size() == 1 ? " row" : " rows");
    if (shortest->size() == longest->size())
        return "art of " + rowsText + " of " + std::to_string(longest->size()) + " dots";
    return "art of " + rowsText + " of " + std::to_string(shortest->size()) + " to " + std::to_string(longest->size())
           + " dots";
}

[[nodiscard]] std::vector<TLcdMatrix> FromArt(const std::vector<std::vector<bool>>& art, int columns, int rows)
{
    const bool fits = std::all_of(art.begin(), art.end(),
                                  [columns](const auto& row) { return static_cast<int>(row.size()) == columns; });
    // Several patterns may stand in one block without a blank line between them: with 8 rows a
    // pattern, 16 art rows give two patterns, while 15 throw.
    if (!fits || art.size() % static_cast<std::size_t>(rows) != 0)
        throw TPatternTextError(ArtText(art));
    std::vector<TLcdMatrix> patterns;
    for (std::size_t first = 0; first < art.size(); first += static_cast<std::size_t>(rows)) {
        // This reference holds only until the next emplace_back, which may move the patterns, so
        // the pattern is filled within this pass.
        TLcdMatrix& pattern = patterns.emplace_back(columns, rows);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                pattern.SetDot(column, row, art[first + static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    }
    return patterns;
}

[[nodiscard]] std::string HexText(std::uint8_t byte)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 15]};
}

[[nodiscard]] std::vector<TLcdMatrix> FromBytes(const std::vector<std::uint8_t>& bytes, int columns, int rows)
{
    const auto count = static_cast<std::size_t>(ByteCount(columns, rows));
    // As with art, a block may hold the bytes of several patterns in a row, but only whole ones.
    // ByteCount must not be 0 for the requested size.
    if (bytes.size() % count != 0)
        throw TPatternTextError(std::to_string(bytes.size()) + (bytes.size() == 1 ? " byte" : " bytes"));
    std::vector<TLcdMatrix> patterns;
    for (std::size_t first = 0; first < bytes.size(); first += count) {
        const std::vector<std::uint8_t> own(bytes.begin() + static_cast<std::ptrdiff_t>(first),
                                            bytes.begin() + static_cast<std::ptrdiff_t>(first + count));
        TLcdMatrix pattern = PatternFromBytes(columns, rows, own);
        // A bit beyond a byte's rows would be lost without a word.
        const std::vector<std::uint8_t> kept = PatternBytes(pattern);
        for (std::size_t i = 0; i < own.size(); ++i)
            if (kept[i] != own[i])
                throw TPatternTextError("the byte " + HexText(own[i]) + ", with dots beyond its rows");
        patterns.push_back(std::move(pattern));
    }
    return patterns;
}

[[nodiscard]] std::vector<TBlock> Blocks(std::string_view text)
{
    // There is one block from the start, so back() is valid throughout.
    std::vector<TBlock> blocks(1);
    std::size_t at = 0;
    // The last line needs no line feed: find then gives npos, which min turns into the text's
    // size, and the next start lies one past it and ends the loop. For "ab" the starts are 0 and
    // 3.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = Trimmed(text.substr(at, end - at));
        at = end + 1;
        if (line.empty()) {
            // Several blank lines in a row open only one new block. The last block can stay empty,
            // and ParsePatternText passes over it.
            if (!blocks.back().Art.empty() || !blocks.back().Bytes.empty())
                blocks.emplace_back();
            continue;
        }
        if (std::optional<std::vector<std::uint8_t>> bytes = ByteLine(line)) {
            blocks.back().Bytes.insert(blocks.back().Bytes.end(), bytes->begin(), bytes->end());
            continue;
        }
        if (std::optional<std::vector<bool>> row = ArtRow(line)) {
            // Art after the bytes starts the next pattern.
            if (!blocks.back().Bytes.empty())
                blocks.emplace_back();
            blocks.back().Art.push_back(std::move(*row));
        }
    }
    return blocks;
}

} // namespace

std::string FormatPatternText(std::span<const TLcdMatrix> patterns, std::span<const std::string> titles)
{
    std::string text;
    // The label and the characters used here are ones that ByteLine and ArtRow accept. There may
    // be fewer titles than patterns; the rest go without, and spare titles are unused.
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const TLcdMatrix& pattern = patterns[i];
        if (i > 0)
            text += '\n';
        if (i < titles.size())
            text += titles[i] + '\n';
        for (int row = 0; row < pattern.Rows(); ++row) {
            for (int column = 0; column < pattern.Columns(); ++column)
                text += pattern.GetDot(column, row) ? '#' : '.';
            text += '\n';
        }
        text += kBytesLabel;
        for (const std::uint8_t byte : PatternBytes(pattern))
            text += ' ' + HexText(byte);
        text += '\n';
    }
    return text;
}

std::vector<TLcdMatrix> ParsePatternText(std::string_view text, int columns, int rows)
{
    std::vector<TLcdMatrix> patterns;
    for (TBlock& block : Blocks(text)) {
        // A title made of dot characters ("X", "10") reads as a short first row: one of another
        // width than the pattern's rows below it is the title.
        if (block.Art.size() > 1 && static_cast<int>(block.Art[0].size()) != columns
            && static_cast<int>(block.Art[1].size()) == columns)
            block.Art.erase(block.Art.begin());
        if (block.Art.empty() && block.Bytes.empty())
            continue;
        std::vector<TLcdMatrix> read =
            block.Art.empty() ? FromBytes(block.Bytes, columns, rows) : FromArt(block.Art, columns, rows);
        // The bytes act as a check on the art. Those of all the block's patterns are joined in
        // order and must match exactly, so after an edit to the dots the bytes must be changed too
        // or removed.
        if (!block.Art.empty() && !block.Bytes.empty()) {
            std::vector<std::uint8_t> artBytes;
            for (const TLcdMatrix& pattern : read) {
                const std::vector<std::uint8_t> own = PatternBytes(pattern);
                artBytes.insert(artBytes.end(), own.begin(), own.end());
            }
            if (artBytes != block.Bytes)
                throw TPatternTextError(ArtText(block.Art) + " with bytes that show other dots");
        }
        patterns.insert(patterns.end(), read.begin(), read.end());
    }
    if (patterns.empty())
        throw TPatternTextError("no pattern art or bytes");
    return patterns;
}

} // namespace kalivo
