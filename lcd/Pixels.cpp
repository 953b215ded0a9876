/*
 * Holds pictures as packed RGB bytes and draws into them by clipping to the edges first, then
 * writing without further checks. The constructor colours a new picture through FillRect.
 */
#include "lcd/Pixels.h"

#include <algorithm>

namespace kalivo {

TPixels::TPixels(int width, int height, TRgb fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * kBytesPerPixel)
{
    FillRect(0, 0, width_, height_, fill);
}

TRgb TPixels::At(int x, int y) const
{
    // Outside the picture the result is black, TRgb's default.
    if (x < 0 || x >= width_ || y < 0 || y >= height_)
        return {};
    const std::size_t at = Offset(x, y);
    return {bytes_[at], bytes_[at + 1], bytes_[at + 2]};
}

void TPixels::FillRect(int x, int y, int width, int height, TRgb colour)
{
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // The right edge is counted from the unclipped x: x -2 with width 5 fills columns 0 to 2.
    const int right = std::min(x + width, width_);
    const int bottom = std::min(y + height, height_);
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) {
            const std::size_t at = Offset(column, row);
            bytes_[at] = colour.Red;
            bytes_[at + 1] = colour.Green;
            bytes_[at + 2] = colour.Blue;
        }
}

void TPixels::Draw(const TPixels& picture, int left, int top)
{
    // These are columns of the source: 8 wide at left -3, its columns 3 to 7 land on 0 to 4 here.
    const int firstColumn = std::max(0, -left);
    const int lastColumn = std::min(picture.width_, width_ - left);
    // Without overlap lineBytes would be zero or negative, which is no valid length to copy.
    if (firstColumn >= lastColumn)
        return;
    const auto lineBytes = static_cast<std::ptrdiff_t>(lastColumn - firstColumn) * kBytesPerPixel;
    for (int row = std::max(0, -top); row < std::min(picture.height_, height_ - top); ++row) {
        const auto from = picture.bytes_.begin() + static_cast<std::ptrdiff_t>(picture.Offset(firstColumn, row));
        std::copy(from, from + lineBytes,
                  bytes_.begin() + static_cast<std::ptrdiff_t>(Offset(left + firstColumn, top + row)));
    }
}

} // namespace kalivo
