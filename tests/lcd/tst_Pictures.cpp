// The core's pictures: what cannot be an image file, and the preview window's picture.
#include "core/DotPatterns.h"
#include "lcd/ImageFiles.h"
#include "lcd/LcdDrawing.h"
#include "patterns/PreviewLayout.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The encoders have to refuse a picture without pixels by throwing. One side of zero is enough, as
// the 0 by 5 picture shows.
TEST(Pictures, ANullPictureIsNoFile)
{
    EXPECT_THROW((void)kalivo::EncodeBmp({}), std::runtime_error);
    EXPECT_THROW((void)kalivo::EncodePng(kalivo::TPixels(0, 5, {})), std::runtime_error);
}

struct TWindowCase {
    const char* Name;
    int Width;
    int Height;
};

class PreviewWindow : public testing::TestWithParam<TWindowCase> {};

// Compares the window pixel by pixel with the LCD drawn on its own at full size, shifted by the
// picture's margin.
TEST_P(PreviewWindow, ClipsItsLcd)
{
    const int width = GetParam().Width;
    const int height = GetParam().Height;
    const kalivo::TLcdMatrix dots = Asymmetric(kalivo::kDayPreviewColumns, kalivo::kDayRows);
    // Three different channel values, so that swapped channels would show.
    constexpr kalivo::TRgb kBackground{0x12, 0x34, 0x56};
    const kalivo::TPixels drawn = kalivo::DrawPreviewWindow(dots, width, height, kBackground);
    const kalivo::TPixels lcd = kalivo::DrawLcd(dots, kalivo::kPreviewCellWidth, kalivo::kPreviewCellHeight);
    const int left = kalivo::kPreviewPictureLeft;
    const int top = kalivo::kPreviewPictureTop;
    // Has to stop the test on a wrong size, as the loops below read pixels up to the requested
    // width and height.
    ASSERT_EQ(drawn.Width(), width);
    ASSERT_EQ(drawn.Height(), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The far edges are exclusive: column left + lcd.Width() is background again. Parts of
            // the LCD beyond the window are never visited, which is how the clipping is allowed
            // for.
            const bool onLcd = x >= left && x < left + lcd.Width() && y >= top && y < top + lcd.Height();
            const kalivo::TRgb expected = onLcd ? lcd.At(x - left, y - top) : kBackground;
            // Ends at the first wrong pixel; the largest window has 420 * 50 = 21000 of them. The
            // casts print the channels as numbers.
            if (drawn.At(x, y) != expected)
                FAIL() << "pixel " << x << "," << y << " is " << int(drawn.At(x, y).Red) << " "
                       << int(drawn.At(x, y).Green) << " " << int(drawn.At(x, y).Blue);
        }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PreviewWindow,
                         testing::Values(TWindowCase{"LargerThanThePicture", 420, 50},
                                         TWindowCase{"NarrowerAndLowerThanThePicture", 100, 20},
                                         TWindowCase{"NoLargerThanTheMargin", 4, 3}),
                         [](const testing::TestParamInfo<TWindowCase>& info) { return std::string(info.param.Name); });

} // namespace
