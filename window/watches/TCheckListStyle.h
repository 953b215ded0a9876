#pragma once

#include <QProxyStyle>

// The style of a check list with items of 13 pixels: each check box fits its item whole, as in
// the classic look, where a larger box would lose its top line to the item above, and the first
// box its top line to the list's edge.
class TCheckListStyle final : public QProxyStyle {
public:
    static constexpr int kItemHeight = 13;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
};
