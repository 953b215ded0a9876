#pragma once

#include <QImage>

namespace kalivo {

inline constexpr int kWatchPreviewWidth = 297;
inline constexpr int kWatchPreviewHeight = 173;

// The dot-matrix display of watch 1..10 (its place in WatchNames) at a fixed moment;
// a null image for any other number.
[[nodiscard]] QImage WatchPreview(int watchNumber);

} // namespace kalivo
