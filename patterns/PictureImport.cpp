#include "patterns/PictureImport.h"

#include "lcd/LcdDrawing.h"
#include "patterns/PreviewLayout.h"

namespace kalivo {
namespace {

// The preview pictures' cells, and where a preview window draws its picture in its client area.
constexpr int kCellWidth = 4;
constexpr int kCellHeight = 7;
constexpr int kWindowLeft = 4;
constexpr int kWindowTop = 3;

// Luminance on a scale of 0 to 255000. The unlit colour of the preview pictures is the light end:
// a cell darker than half of it is lit, and a transparent pixel counts as unlit.
[[nodiscard]] constexpr int Luminance(int red, int green, int blue) { return 299 * red + 587 * green + 114 * blue; }
constexpr int kUnlitLuminance = Luminance(0xD3, 0xD8, 0xD2);
constexpr int kLitBelow = kUnlitLuminance / 2;

struct TKindLayout {
    int Columns; // of the preview matrix
    int Rows;
    const char* Patterns;
    const char* Preview;

    [[nodiscard]] int SheetWidth() const { return kCellWidth * Columns + 1; }
    [[nodiscard]] int SheetHeight() const { return kCellHeight * Rows + 1; }
};

constexpr TKindLayout kDayLayout{kDayPreviewColumns, kDayRows, "day patterns", "day preview"};
constexpr TKindLayout kDigitLayout{kDigitPreviewColumns, kDigitRows, "big digits", "digit preview"};

[[nodiscard]] const TKindLayout& LayoutOf(TPictureKind kind)
{
    return kind == TPictureKind::Days ? kDayLayout : kDigitLayout;
}

// Where the dots lie in a picture: cells from (Left, Top); Border pixels of grid line at the left
// and top of each cell are not read.
struct TCells {
    int Left;
    int Top;
    int Width;
    int Height;
    int Border;
};

[[nodiscard]] bool IsGridPixel(const TDecodedImage& image, int x, int y)
{
    const std::uint8_t* pixel = &image.Rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width)
                                             + static_cast<std::size_t>(x)) * 4];
    return TRgb{pixel[0], pixel[1], pixel[2]} == kLcdBackground && pixel[3] == 0xFF;
}

// A saved preview window shows the sheet at its place, every grid line in the colour the preview
// draws it in; a larger picture without it (a screenshot, a photo) holds no patterns.
[[nodiscard]] bool HasSheetAtWindowPlace(const TDecodedImage& image, const TKindLayout& layout)
{
    for (int r = 0; r <= layout.Rows; ++r)
        for (int x = kWindowLeft; x < kWindowLeft + layout.SheetWidth(); ++x)
            if (!IsGridPixel(image, x, kWindowTop + r * kCellHeight))
                return false;
    for (int c = 0; c <= layout.Columns; ++c)
        for (int y = kWindowTop; y < kWindowTop + layout.SheetHeight(); ++y)
            if (!IsGridPixel(image, kWindowLeft + c * kCellWidth, y))
                return false;
    return true;
}

// At least a preview window's client area, with room for the sheet at its place.
[[nodiscard]] bool IsWindowSized(const TKindLayout& layout, int width, int height)
{
    return width >= layout.SheetWidth() + kWindowLeft && height >= layout.SheetHeight() + kWindowTop;
}

[[nodiscard]] std::optional<TCells> CellsOf(const TKindLayout& layout, const TDecodedImage& image)
{
    if (image.Width == layout.SheetWidth() && image.Height == layout.SheetHeight())
        return TCells{0, 0, kCellWidth, kCellHeight, 1};
    if (image.Width == layout.Columns && image.Height == layout.Rows)
        return TCells{0, 0, 1, 1, 0};
    if (IsWindowSized(layout, image.Width, image.Height) && HasSheetAtWindowPlace(image, layout))
        return TCells{kWindowLeft, kWindowTop, kCellWidth, kCellHeight, 1};
    return std::nullopt;
}

[[nodiscard]] int PixelLuminance(const std::uint8_t* pixel)
{
    const int alpha = pixel[3];
    return (Luminance(pixel[0], pixel[1], pixel[2]) * alpha + kUnlitLuminance * (255 - alpha)) / 255;
}

[[nodiscard]] bool CellIsDark(const TDecodedImage& image, const TCells& cells, int column, int row)
{
    const int left = cells.Left + column * cells.Width + cells.Border;
    const int top = cells.Top + row * cells.Height + cells.Border;
    const int width = cells.Width - cells.Border;
    const int height = cells.Height - cells.Border;
    const std::size_t rowBytes = static_cast<std::size_t>(image.Width) * 4;
    long long sum = 0;
    for (int y = top; y < top + height; ++y) {
        const std::uint8_t* pixel = &image.Rgba[static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(left) * 4];
        for (const std::uint8_t* end = pixel + static_cast<std::size_t>(width) * 4; pixel != end; pixel += 4)
            sum += PixelLuminance(pixel);
    }
    return sum < static_cast<long long>(kLitBelow) * width * height;
}

[[nodiscard]] std::string SizeText(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

[[noreturn]] void Refuse(const std::string& what, TPictureKind kind)
{
    throw TPictureError(what + "; " + PictureSizesText(kind));
}

[[nodiscard]] TLcdMatrix PreviewOfImage(const TDecodedImage& image, TPictureKind kind)
{
    const TKindLayout& layout = LayoutOf(kind);
    const std::optional<TCells> cells = CellsOf(layout, image);
    if (!cells) {
        const std::string what = "is " + SizeText(image.Width, image.Height) + " pixels";
        if (IsWindowSized(layout, image.Width, image.Height))
            Refuse(what + " with no " + layout.Preview + " at x " + std::to_string(kWindowLeft) + ", y "
                       + std::to_string(kWindowTop),
                   kind);
        Refuse(what, kind);
    }
    TLcdMatrix preview(layout.Columns, layout.Rows);
    for (int c = 0; c < layout.Columns; ++c)
        for (int r = 0; r < layout.Rows; ++r)
            preview.SetDot(c, r, CellIsDark(image, *cells, c, r));
    return preview;
}

[[nodiscard]] TDecodedImage Decoded(std::span<const std::uint8_t> bytes, TPictureKind kind)
{
    std::optional<TDecodedImage> image = DecodeImage(bytes);
    if (!image)
        Refuse("is not a BMP or PNG picture that can be read", kind);
    return std::move(*image);
}

} // namespace

std::string PictureSizesText(TPictureKind kind)
{
    const TKindLayout& layout = LayoutOf(kind);
    return std::string(layout.Patterns) + " are read from a BMP or PNG picture of "
           + SizeText(layout.SheetWidth(), layout.SheetHeight()) + " pixels (the " + layout.Preview + "), of at least "
           + SizeText(layout.SheetWidth() + kWindowLeft, layout.SheetHeight() + kWindowTop) + " pixels with the "
           + layout.Preview + " at x " + std::to_string(kWindowLeft) + ", y " + std::to_string(kWindowTop)
           + " (its window saved with S), or of " + SizeText(layout.Columns, layout.Rows)
           + " pixels (one pixel a dot, dark is lit)";
}

bool IsPictureRead(TPictureKind kind, const TDecodedImage& image)
{
    return CellsOf(LayoutOf(kind), image).has_value();
}

DayPatterns DaysFromImage(const TDecodedImage& image)
{
    return DaysOfPreview(PreviewOfImage(image, TPictureKind::Days));
}

DigitPatterns DigitsFromImage(const TDecodedImage& image)
{
    return DigitsOfPreview(PreviewOfImage(image, TPictureKind::Digits));
}

DayPatterns DaysFromPicture(std::span<const std::uint8_t> bytes)
{
    return DaysFromImage(Decoded(bytes, TPictureKind::Days));
}

DigitPatterns DigitsFromPicture(std::span<const std::uint8_t> bytes)
{
    return DigitsFromImage(Decoded(bytes, TPictureKind::Digits));
}

} // namespace kalivo
