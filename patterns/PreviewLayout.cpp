#include "patterns/PreviewLayout.h"

#include "lcd/LcdDrawing.h"

namespace kalivo {
namespace {

template <std::size_t N> TLcdMatrix SideBySide(const std::array<TLcdMatrix, N>& patterns, int columns, int stride)
{
    TLcdMatrix preview(columns, patterns[0].Rows());
    for (std::size_t i = 0; i < N; ++i)
        for (int c = 0; c < patterns[i].Columns(); ++c)
            for (int r = 0; r < patterns[i].Rows(); ++r)
                preview.SetDot(stride * static_cast<int>(i) + c, r, patterns[i].GetDot(c, r));
    return preview;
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

} // namespace kalivo
