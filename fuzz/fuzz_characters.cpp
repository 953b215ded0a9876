// Any bytes as watch character codes, Windows-1252 characters and code points: every conversion
// stays inside the table, and what converts one way converts back.
#include "FuzzSupport.h"
#include "lcd/Utils.h"
#include "wristapp/WristappFile.h"

#include <cstring>
#include <optional>

namespace {

// Named because it lies above Latin-1 and must still convert; in Windows-1252 it is byte 0x80.
constexpr char32_t kEuro = U'\u20AC';

// Takes the byte first as a watch code and then as a character. CharToCode reports 1-based
// positions, so the code is the position less one.
void CheckByte(std::uint8_t byte)
{
    const std::uint8_t shown = kalivo::CodeToChar(byte);
    int position = 0;
    // Compares the characters shown, not the codes, so two codes that show the same character
    // would both pass.
    if (kalivo::CharToCode(shown, position))
        Require(kalivo::CodeToChar(static_cast<std::uint8_t>(position - 1)) == shown,
                "a shown character's code shows it again");
    if (kalivo::CharToCode(byte, position))
        Require(position >= 1 && position <= kalivo::kCharTableSize &&
                    kalivo::CodeToChar(static_cast<std::uint8_t>(position - 1)) == byte,
                "a character's code lies in the table and shows it");
    else
        Require(position == 0, "a character outside the table has no position");
    const std::optional<std::uint8_t> back = kalivo::UnicodeToCp1252(kalivo::Cp1252ToUnicode(byte));
    // Only 0x81 to 0x9F may fail to convert back; 0x80 must succeed.
    Require(back == byte || (!back && byte > 0x80 && byte <= 0x9F), "a Windows-1252 byte converts back");
}

void CheckCodePoint(char32_t codePoint)
{
    if (const auto byte = kalivo::UnicodeToCp1252(codePoint))
        Require(kalivo::Cp1252ToUnicode(*byte) == codePoint, "a code point converts back");
    else
        Require(codePoint != kEuro && (codePoint > 0xFF || (codePoint >= 0x80 && codePoint <= 0x9F)),
                "every Latin-1 code point but the control ones converts");
}

// The code read wins whenever it already shows the typed character, even if CharToCode would find
// that character at another position.
void CheckLetterField(std::uint8_t first, std::uint8_t codeRead)
{
    const std::uint8_t code = kalivo::LetterFieldCode(first, kalivo::kDefaultLetterJD, codeRead);
    int position = 0;
    if (first == kalivo::CodeToChar(codeRead))
        Require(code == codeRead, "a letter field that shows the code read keeps it");
    else
        Require(kalivo::CharToCode(first, position) ? code == position - 1 : code == codeRead,
                "a letter field keeps the code read for a character outside the table");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        CheckByte(data[i]);
    // The same bytes again, as pairs of typed character and code read; an odd last byte is left
    // out.
    for (std::size_t i = 0; i + 1 < size; i += 2)
        CheckLetterField(data[i], data[i + 1]);
    for (std::size_t i = 0; i + sizeof(char32_t) <= size; i += sizeof(char32_t)) {
        char32_t codePoint = 0;
        // Copied because data need not be aligned for char32_t. The value follows the machine's
        // byte order: AC 20 00 00 is U+20AC on a little-endian one.
        std::memcpy(&codePoint, data + i, sizeof codePoint);
        CheckCodePoint(codePoint);
    }
    return 0;
}
