// Patterns read back from pictures made without the project's code: by ImageMagick, and PNGs whose
// data inflates past their rows; and the text that names every size read.
#include "core/ConvertedPictures.h"
#include "core/DotPatterns.h"
#include "core/TempFolder.h"
#include "patterns/PictureImport.h"
#include "tools/ZeroPng.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

// The two readers return different types. ListOf brings both to one list type, so that a single
// comparison serves days and digits.
[[nodiscard]] TPatternList Imported(std::span<const std::uint8_t> picture, bool digits)
{
    return digits ? ListOf(kalivo::DigitsFromPicture(picture)) : ListOf(kalivo::DaysFromPicture(picture));
}

// An empty result means that the picture was read. Only TPictureError is turned into text, and any
// other exception goes on to fail the test.
[[nodiscard]] std::string Message(std::span<const std::uint8_t> picture, bool digits)
{
    try {
        (void)Imported(picture, digits);
    } catch (const kalivo::TPictureError& error) {
        return error.what();
    }
    return {};
}

// compare cuts the range to the text's length, so a text shorter than start gives false and does
// not throw.
[[nodiscard]] bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

template <typename T>
[[nodiscard]] std::string NameOf(const testing::TestParamInfo<T>& info)
{
    return info.param.Name;
}

// One conversion: which set is drawn, whether at one pixel a dot or as the preview sheet, and the
// file name and options handed to ImageMagick.
struct TConvertCase {
    const char* Name;
    bool Digits;
    bool OnePixel;
    std::string File; // with ImageMagick's format prefix, if any
    std::vector<std::string> Options;
};

// The cases vary colour depth, palette, alpha and interlacing, as each is stored differently in
// the file although the dots are the same.
[[nodiscard]] std::vector<TConvertCase> ConvertCases()
{
    return {
        {"Days_Sheet_24BitBmp", false, false, "BMP3:days.bmp", {"-type", "TrueColor"}},
        {"Days_Sheet_Png", false, false, "days.png", {}},
        {"Days_OnePixelADot_1BitBmp", false, true, "BMP3:days1.bmp", {"-type", "Bilevel"}},
        {"Digits_Sheet_PalettePng", true, false, "PNG8:digits.png", {}},
        {"Digits_Sheet_32BitBmp", true, false, "BMP:digits.bmp", {"-type", "TrueColorAlpha"}},
        {"Digits_OnePixelADot_GreyPng", true, true, "digits1.png", {"-colorspace", "Gray"}},
        {"Days_Sheet_InterlacedPng", false, false, "days.png", {"-interlace", "PNG"}},
        {"Digits_OnePixelADot_Interlaced16BitPng", true, true, "PNG48:digits1.png",
         {"-interlace", "PNG", "-depth", "16"}},
    };
}

class PicturesMadeByImageMagick : public testing::TestWithParam<TConvertCase> {};

TEST_P(PicturesMadeByImageMagick, AreRead)
{
    const TConvertCase& c = GetParam();
    if (!HaveConvert())
        GTEST_SKIP() << "ImageMagick's convert is not installed (under Windows it is not looked for)";

    const TTempFolder dir;
    // The format prefix has to stand before the whole path, not before the file name inside it.
    // "BMP3:days.bmp" is split into "BMP3:" and "days.bmp", the folder is put before the name, and
    // the prefix goes in front again for the conversion. Without a colon the prefix is empty.
    const std::size_t colon = c.File.find(':');
    const std::string prefix = colon == std::string::npos ? "" : c.File.substr(0, colon + 1);
    const std::filesystem::path path = dir.File(c.File.substr(prefix.size()));
    ConvertDots(PreviewOf(Distinct(c.Digits)), c.OnePixel, prefix + path.string(), c.Options);
    // The file is read back under its path without the prefix, and must give the very set that was
    // drawn.
    EXPECT_EQ(Imported(ReadBytes(path), c.Digits), Distinct(c.Digits));
}

INSTANTIATE_TEST_SUITE_P(PictureImport, PicturesMadeByImageMagick, testing::ValuesIn(ConvertCases()),
                         NameOf<TConvertCase>);

// Refused says whether the reader must reject the picture. Otherwise it has to be read without an
// error.
struct TInflatingCase {
    const char* Name;
    std::vector<std::uint8_t> Picture;
    bool Refused;
};

[[nodiscard]] std::vector<TInflatingCase> InflatingCases()
{
    using kalivo::ZeroPng;
    // One pixel a dot of the days, 102 x 5: five rows of a filter byte and 102 pixels.
    const kalivo::TPngShape rgba{102, 5};
    // Seven passes of 13 x 1, 13 x 1, 26 x 1, 25 x 2, 51 x 1, 51 x 3 and 102 x 2 pixels.
    const kalivo::TPngShape interlaced{102, 5, 8, 6, true};
    // Four channels of 16 bits make 8 bytes a pixel, so a row takes 1 + 816 bytes and the picture
    // 4085.
    const kalivo::TPngShape deep{102, 5, 16, 6};
    // At one bit a pixel, 102 pixels are rounded up to 13 whole bytes. With the filter byte that
    // is 14 a row and 70 in all.
    const kalivo::TPngShape bits{102, 5, 1, 3};
    // Each shape is tried at its exact size and one byte over, where the limit lies. Interlaced,
    // every row of every pass has its own filter byte: 53 + 53 + 105 + 202 + 205 + 615 + 818 =
    // 2051, against 2045 for the same picture in plain rows. One case falls a byte short, which is
    // refused too.
    return {
        {"Rgba_ItsRows", ZeroPng(rgba, 5 * (1 + 102 * 4)), false},
        {"Rgba_AByteMore", ZeroPng(rgba, 5 * (1 + 102 * 4) + 1), true},
        {"Rgba_64MiB", ZeroPng(rgba, 64 << 20), true},
        {"Rgba_512MiB", ZeroPng(rgba, 512 << 20), true},
        {"InterlacedRgba_ItsPassesRows", ZeroPng(interlaced, 2051), false},
        {"InterlacedRgba_AByteMore", ZeroPng(interlaced, 2052), true},
        {"Rgba16Bit_ItsRows", ZeroPng(deep, 5 * (1 + 102 * 8)), false},
        {"Rgba16Bit_AByteMore", ZeroPng(deep, 5 * (1 + 102 * 8) + 1), true},
        {"Palette1Bit_ItsRows", ZeroPng(bits, 5 * (1 + 13)), false},
        {"Palette1Bit_AByteMore", ZeroPng(bits, 5 * (1 + 13) + 1), true},
        {"Palette1Bit_AByteShort", ZeroPng(bits, 5 * (1 + 13) - 1), true},
    };
}

class PicturesInflatingPastTheirRows : public testing::TestWithParam<TInflatingCase> {};

// Pixel data that inflates past what the picture's size needs is refused as soon as it passes
// that: a file of a megabyte would otherwise take a gigabyte.
TEST_P(PicturesInflatingPastTheirRows, AreRefused)
{
    // The two checks together leave two outcomes: the refusal for unreadable data, or no error at
    // all. An error about something else, such as the picture's size, fails in either case.
    const std::string message = Message(GetParam().Picture, false);
    EXPECT_EQ(StartsWith(message, "is not a BMP or PNG picture that can be read"), GetParam().Refused) << message;
    EXPECT_EQ(message.empty(), !GetParam().Refused);
}

INSTANTIATE_TEST_SUITE_P(PictureImport, PicturesInflatingPastTheirRows, testing::ValuesIn(InflatingCases()),
                         NameOf<TInflatingCase>);

TEST(PictureImport, SizesTextNamesEverySizeRead)
{
    // The middle size follows from the first by adding the preview's offset of 4 and 3: 409 + 4 =
    // 413 and 36 + 3 = 39, and for the digits 357 + 4 = 361 and 78 + 3 = 81. A change to the
    // preview's size therefore alters two numbers in each text.
    EXPECT_EQ(kalivo::PictureSizesText(kalivo::TPictureKind::Days),
              "day patterns are read from a BMP or PNG picture of 409 x 36 pixels (the day preview), of at "
              "least 413 x 39 pixels with the day preview at x 4, y 3 (its window saved with S), or of "
              "102 x 5 pixels (one pixel a dot, dark is lit)");
    EXPECT_EQ(kalivo::PictureSizesText(kalivo::TPictureKind::Digits),
              "big digits are read from a BMP or PNG picture of 357 x 78 pixels (the digit preview), of at "
              "least 361 x 81 pixels with the digit preview at x 4, y 3 (its window saved with S), or of "
              "89 x 11 pixels (one pixel a dot, dark is lit)");
}

} // namespace
