/*
 * Lays the patterns of one kind side by side in a single matrix, takes such a matrix apart again,
 * and draws it as a preview. Both directions use the same stride, so splitting a joined matrix
 * gives the same patterns back.
 */
#include "patterns/PreviewLayout.h"

#include "lcd/LcdDrawing.h"

namespace kalivo {
namespace {

// Pattern i starts at column stride * i, so columns must be at least stride * (N - 1) plus a
// pattern's width: for the days 15 * 6 + 12 = 102. The height comes from the first pattern, so all
// must have the same number of rows.
template <std::size_t N> TLcdMatrix SideBySide(const std::array<TLcdMatrix, N>& patterns, int columns, int stride)
{
    TLcdMatrix preview(columns, patterns[0].Rows());
    for (std::size_t i = 0; i < N; ++i)
        for (int c = 0; c < patterns[i].Columns(); ++c)
            for (int r = 0; r < patterns[i].Rows(); ++r)
                preview.SetDot(stride * static_cast<int>(i) + c, r, patterns[i].GetDot(c, r));
    return preview;
}

// Gap columns are never read, so dots there are lost. Digit 2, with stride 9 and 8 columns, comes
// from columns 18 to 25; column 26 is skipped.
template <std::size_t N>
std::array<TLcdMatrix, N> Apart(const TLcdMatrix& preview, int columns, int rows, int stride)
{
    std::array<TLcdMatrix, N> patterns;
    for (std::size_t i = 0; i < N; ++i) {
        patterns[i] = TLcdMatrix(columns, rows);
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                patterns[i].SetDot(c, r, preview.GetDot(stride * static_cast<int>(i) + c, r));
    }
    return patterns;
}

} // namespace

TLcdMatrix DayPreview(const DayPatterns& days)
{
    return SideBySide(days, kDayPreviewColumns, kDayPreviewStride);
}

TLcdMatrix DigitPreview(const DigitPatterns& digits)
{
    return SideBySide(digits, kDigitPreviewColumns, kDigitPreviewStride);
}

TPixels DrawPreviewLcd(const TLcdMatrix& preview)
{
    return DrawLcd(preview, kPreviewCellWidth, kPreviewCellHeight);
}

TPixels DrawPreviewWindow(const TLcdMatrix& preview, int width, int height, TRgb background)
{
    TPixels window(width, height, background);
    window.Draw(DrawPreviewLcd(preview), kPreviewPictureLeft, kPreviewPictureTop);
    return window;
}

DayPatterns DaysOfPreview(const TLcdMatrix& preview)
{
    return Apart<kDayCount>(preview, kDayColumns, kDayRows, kDayPreviewStride);
}

DigitPatterns DigitsOfPreview(const TLcdMatrix& preview)
{
    return Apart<kDigitCount>(preview, kDigitColumns, kDigitRows, kDigitPreviewStride);
}

} // namespace kalivo
