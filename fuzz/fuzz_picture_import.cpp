// Any bytes as a picture of patterns: decoding and reading never crash, a decoded picture that is
// read yields every pattern of its kind, and anything else is refused.
#include "FuzzSupport.h"
#include "patterns/PictureImport.h"

#include <span>

namespace {

template <std::size_t N>
void RequireShapes(const std::array<kalivo::TLcdMatrix, N>& patterns, int columns, int rows)
{
    for (const kalivo::TLcdMatrix& pattern : patterns)
        Require(pattern.Columns() == columns && pattern.Rows() == rows, "every pattern has its grid's size");
}

// Reads the decoded picture as patterns of the kind; TPictureError when it is not read.
void ReadAs(const kalivo::TDecodedImage& image, kalivo::TPictureKind kind)
{
    const bool readable = kalivo::IsPictureRead(kind, image);
    try {
        if (kind == kalivo::TPictureKind::Days)
            RequireShapes(kalivo::DaysFromImage(image), kalivo::kDayColumns, kalivo::kDayRows);
        else
            RequireShapes(kalivo::DigitsFromImage(image), kalivo::kDigitColumns, kalivo::kDigitRows);
        Require(readable, "only a picture that is read yields patterns");
    } catch (const kalivo::TPictureError&) {
        Require(!readable, "a decoded picture that is read yields patterns");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const std::optional<kalivo::TDecodedImage> image = kalivo::DecodeImage(bytes);
    if (!image) {
        try {
            (void)kalivo::DaysFromPicture(bytes);
            Require(false, "bytes that do not decode yield no patterns");
        } catch (const kalivo::TPictureError&) {
        }
        return 0;
    }
    Require(image->Width > 0 && image->Height > 0
                && image->Rgba.size() == static_cast<std::size_t>(image->Width) * static_cast<std::size_t>(image->Height) * 4,
            "a decoded picture holds four bytes for each of its pixels");
    for (kalivo::TPictureKind kind : {kalivo::TPictureKind::Days, kalivo::TPictureKind::Digits})
        ReadAs(*image, kind);
    return 0;
}
