#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kalivo {

struct TRgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    friend bool operator==(const TRgb&, const TRgb&) = default;
};

// A picture the core draws: rows from the top, each BytesPerLine() bytes of red, green and blue
// per pixel with no padding, so that a toolkit image or an image file can take the bytes as they are.
class TPixels {
public:
    TPixels() = default; // the null picture: no pixels
    TPixels(int width, int height, TRgb fill);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] int BytesPerLine() const { return width_ * kBytesPerPixel; }
    [[nodiscard]] bool IsNull() const { return width_ == 0 || height_ == 0; }
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const { return bytes_; }

    [[nodiscard]] TRgb At(int x, int y) const;
    // Both clip to the picture, so a shape partly outside it draws only what lies inside.
    void FillRect(int x, int y, int width, int height, TRgb colour);
    void Draw(const TPixels& picture, int left, int top);

    friend bool operator==(const TPixels&, const TPixels&) = default;

    static constexpr int kBytesPerPixel = 3;

private:
    [[nodiscard]] std::size_t Offset(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(BytesPerLine()) +
               static_cast<std::size_t>(x) * kBytesPerPixel;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace kalivo
