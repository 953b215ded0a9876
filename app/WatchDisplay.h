#pragma once

#include "lcd/LcdMatrix.h"
#include "lcd/Pixels.h"

#include <optional>

namespace kalivo {

inline constexpr int kWatchPreviewWidth = 297;
inline constexpr int kWatchPreviewHeight = 173;
// The watch's dot-matrix display, as the previews show it.
inline constexpr int kWatchDisplayColumns = 73;
inline constexpr int kWatchDisplayRows = 42;

// The display of watch 1..10 (its place in WatchNames) at a fixed moment, kWatchDisplayColumns by
// kWatchDisplayRows dots; nullopt for any other number.
[[nodiscard]] std::optional<TLcdMatrix> WatchDisplayDots(int watchNumber);

// A display's dots as the preview picture: kWatchPreviewWidth by kWatchPreviewHeight pixels of
// glass with a square for every dot, lit or unlit. Dots beyond the display's size are not shown.
[[nodiscard]] TPixels PaintWatchDisplay(const TLcdMatrix& display);

// Both in one: the preview picture of watch 1..10; the null picture for any other number.
[[nodiscard]] TPixels DrawWatchPreview(int watchNumber);

} // namespace kalivo
